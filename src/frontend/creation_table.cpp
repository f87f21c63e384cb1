// The Creation menu's bonuses: what each choice says and which abilities it gives.
#include "frontend/menu_tables.h"

// Holds the choices by position: the first index is the bonus slot, the second the choice within
// it, so bonuschoices[1][2] is Travel, with Hook and Dive. Each entry is filled in order with a
// text that opens with the slot's ordinal, a text that opens with the bonus's own name, and two
// ability names. Apart from that opening the two texts agree, so a change of wording belongs in
// both. Adjacent literals join without a separator, so the blank at a line's end is part of the
// sentence. Slots may name the same ability: Agility and Fists and feet both list Kick.
const std::array<std::array<BonusChoice, 3>, 3> bonuschoices = {{
    {{
        {"First bonus, Agility.  Helps your vigilante duck out of bad situations or get into the fight quicker.  "
         "Press Enter to change it.",
         "Agility bonus.  Helps your vigilante duck out of bad situations or get into the fight quicker.  Press "
         "Enter to change it.",
         {"Dive", "Kick"}},
        {"First bonus, Combat.  Makes this vigilante more brutal in hand-to-hand combat.  Press Enter to change it.",
         "Combat bonus.  Makes this vigilante more brutal in hand-to-hand combat.  Press Enter to change it.",
         {"Headbutt", "Combo"}},
        {"First bonus, Holding.  Sometimes you want to keep enemies right where they are, or limit their abilities.  "
         "Press Enter to change it.",
         "Holding bonus.  Sometimes you want to keep enemies right where they are, or limit their abilities.  Press "
         "Enter to change it.",
         {"Pin", "Bolas"}},
    }},
    {{
        {"Second bonus, Shadow.  Why fight fair when you can blind or sneak up on your enemies?  Press Enter to "
         "change it.",
         "Shadow bonus.  Why fight fair when you can blind or sneak up on your enemies?  Press Enter to change it.",
         {"Dust", "Smoke bombs"}},
        {"Second bonus, Fists and feet.  It all comes down to fists in faces and boots up places.  Press Enter to "
         "change it.",
         "Fists and feet bonus.  It all comes down to fists in faces and boots up places.  Press Enter to change it.",
         {"Kick", "Combo"}},
        {"Second bonus, Travel.  Closing distances can be very important.  Press Enter to change it.",
         "Travel bonus.  Closing distances can be very important.  Press Enter to change it.",
         {"Hook", "Dive"}},
    }},
    {{
        {"Third bonus, Techno.  Some problems are solved with an energy blast.  Press Enter to change it.",
         "Techno bonus.  Some problems are solved with an energy blast.  Press Enter to change it.",
         {"Blast", "Combo"}},  // Blast also brings a gun of 8 to a hero without one
        {"Third bonus, Defence.  Protecting yourself and your team is a nobel act.  Press Enter to change it.",
         "Defence bonus.  Protecting yourself and your team is a nobel act.  Press Enter to change it.",
         {"Shield", "Heal"}},
        {"Third bonus, Strength.  Physical strength has many benefits in close combat.  Press Enter to change it.",
         "Strength bonus.  Physical strength has many benefits in close combat.  Press Enter to change it.",
         {"Throw", "Combo"}},
    }},
}};
