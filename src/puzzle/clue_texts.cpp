#include "puzzle/clue_texts.h"

namespace vizer {

namespace {

using ClueList = std::array<std::string, clues_per_direction + 1>;

// Across 16 quotes a title, so it is put together from its pieces: the
// lead-in, a quotation mark (character 34), the title and a quotation mark.
std::string across_16() {
  constexpr char quotation_mark = 34;
  return std::string("Form of Orwell's ") + quotation_mark + "Why I Write" + quotation_mark;
}

}  // namespace

// Each line: clue number and answer, then the clue; element 0 is unused.
const ClueList& across_clues() {
  static const ClueList clues{
      "",
      "Gun size",                 //  1 BORE
      "Cook in hot water",        //  5 BOIL
      "On this date",             //  9 TODAY
      "Double-reed instruments",  // 10 OBOES
      "Erase, as a file",         // 12 DELETE
      "Bleep out",                // 13 CENSOR
      "Painting or sculpture",    // 15 ART
      across_16(),                // 16 ESSAY
      "Take to court",            // 18 SUE
      "Employ",                   // 19 USE
      "Finish",                   // 20 END
      "Bunks and cots",           // 21 BEDS
      "Bar bill",                 // 23 TAB
      "Untie",                    // 25 UNDO
      "Prime minister",           // 26 PREMIER
      "Newborn",                  // 27 BABY
      "Fitting",                  // 30 APT
      "Tidy",                     // 31 NEAT
      "Historical period",        // 35 ERA
      "In the past",              // 36 AGO
      "Help",                     // 37 AID
      "Cozy corners",             // 38 NOOKS
      "Knight's title",           // 42 SIR
      "Short stabbing blade",     // 43 DAGGER
      "Antiseptic element",       // 45 IODINE
      "Sight or touch",           // 47 SENSE
      "Tossed carelessly",        // 48 SLUNG
      "Grooves in a road",        // 49 RUTS
      "Tune with words",          // 50 SONG
  };
  return clues;
}

const ClueList& down_clues() {
  static const ClueList clues{
      "",
      "Ran off suddenly",            //  1 BOLTED
      "Poem of praise",              //  2 ODE
      "Miles per hour, e.g.",        //  3 RATE
      "Peepers",                     //  4 EYES
      ".... Raton, Florida",         //  5 BOCA
      "Do as told",                  //  6 OBEY
      "Charged particle",            //  7 ION
      "Diminish",                    //  8 LESSEN
      "Brief and blunt",             //  9 TERSE
      "Noise",                       // 11 SOUND
      "Smear, as paint",             // 12 DAUB
      "Remodel",                     // 14 REDO
      "Hair wash",                   // 17 SHAMPOO
      "Secret agent",                // 22 SPY
      "Earl Grey, e.g.",             // 23 TEA
      "Small piece",                 // 24 BIT
      "Vase for ashes",              // 25 URN
      "Necklace piece",              // 27 BEAD
      "Opera solos",                 // 28 ARIAS
      "Burrowing mammal",            // 29 BADGER
      "Letting up",                  // 32 EASING
      "Growing older",               // 33 AGING
      "Ripped",                      // 34 TORE
      "Robin's home",                // 38 NEST
      "Mine finds",                  // 39 ORES
      "Peck on the cheek",           // 40 KISS
      "One-person performance",      // 41 SOLO
      "African antelope",            // 44 GNU
      "Ask for payment repeatedly",  // 46 DUN
  };
  return clues;
}

}  // namespace vizer
