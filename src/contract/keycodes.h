// The key codes the game receives: the Windows virtual-key codes, which every front end turns its keys into.
#pragma once

constexpr int keybackspace = 8, keytab = 9, keyenter = 13, keyshift = 16, keycontrol = 17, keyalt = 18;
constexpr int keyescape = 27;
constexpr int keyspace = 32, keypageup = 33, keypagedown = 34, keyend = 35, keyhome = 36;
constexpr int keyleft = 37, keyup = 38, keyright = 39, keydown = 40, keydelete = 46;
constexpr int keyC = 67, keyD = 68, keyE = 69, keyF = 70, keyG = 71, keyH = 72, keyL = 76, keyM = 77, keyN = 78, keyR = 82;
constexpr int keyS = 83;
constexpr int keyT = 84, keyU = 85, keyV = 86, keyW = 87, keyX = 88, keyZ = 90;
constexpr int keypadplus = 107, keypadminus = 109;
constexpr int keyF1 = 112, keyF7 = 118, keyF8 = 119, keyF9 = 120;
constexpr int keyequals = 187, keycomma = 188, keyminus = 189, keyperiod = 190, keyopen = 219, keyclose = 221;
