// A speech-dispatcher that the voice starts itself runs like any other program, not as the voice's thread does.
#include <filesystem>
#include <string>

#include "app/backends_linux.h"
#include "services.h"

TEST(SpeechdVoiceSpawn, a_daemon_the_voice_starts_is_not_a_batch_process) {
    TempFolder folder;
    // Stands in for the daemon: notes its scheduling policy (0 ordinary, 3 batch) and fails to start.
    folder.write("speech-dispatcher", "#!/bin/sh\ncut -d' ' -f41 /proc/$$/stat > \"" + folder.path +
                                          "/policy\"\nexit 1\n");
    std::filesystem::permissions(folder.path + "/speech-dispatcher", std::filesystem::perms::owner_all);
    ScopedEnv command("SPEECHD_CMD", folder.path + "/speech-dispatcher");
    ScopedEnv address("SPEECHD_ADDRESS", "unix_socket:" + folder.path + "/sock");
    auto voice = makespeechvoice(Autospawn::yes);
    EXPECT_FALSE(voice->open());
    ASSERT_TRUE(folder.exists("policy"));
    EXPECT_EQ(folder.read("policy"), "0\n");
}
