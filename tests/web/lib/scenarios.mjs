// The whole games of tests/scenarios (the golden pictures' game and the
// scenarios of whole_game_test.cpp), as the same replay scripts. A scenario
// of several scripts is a player coming back: the page is reloaded between
// them, or "Play again" is pressed where the script says so.
export const goldenScript =
  '<Shot title> x <Shot board-start> ' +
  'b <Right> o <Right> r <Right> e <Right> b <Right> o <Right> i <Right> l <Right> ' +
  '<Down> q <Down> u <Down> z <Left> w <Left> w <Space> <Up> a a + + ] - <Shot board-played> ' +
  '\\ <Shot overlay> x <Esc> y';

// Shots of the golden game and their reference pictures in tests/golden.
export const goldenPictures = {
  title: 'title', 'board-start': 'board-start', 'board-played': 'board-played',
  overlay: 'overlay', final: 'end-screen',
};

export const scenarios = [
  { name: 'golden game', runs: [goldenScript] },
  { name: 'Esc on the title leads to the board and N leaves no file',
    runs: ['<Esc> <Shot board> <Esc> <Shot save_prompt> n'] },
  { name: 'play then save writes the letters and the square',
    runs: ['x c <Right> a <Right> t <Left> <Space> <Left> D <Up> e <Shot played> ' +
           '<Esc> <Esc> q <Enter> <Key 0 72> y'] },
  { name: 'clue keys step the active list and swap directions',
    runs: ['x + + ] - - [ <Shot clues> <Esc> n'] },
  { name: 'the overlay shows the solution and leaves the board as it was',
    runs: ['x c <Shot before> \\ <Shot overlay> <Up> <Shot after_arrow> / <Shot overlay_again> ' +
           '<Esc> <Shot after_esc> <Esc> n'] },
  { name: 'reload shows the resume prompt and C continues',
    runs: ['x c <Right> a <Down> <Esc> y',
           'x <Shot resume_prompt> C <Shot resumed> z <Right> <Space> <Esc> n'] },
  { name: 'R renews the grid, and Play again starts afresh',
    runs: ['x c <Right> a <Up> <Esc> y', 'x r <Shot renewed> <Esc> y', 'x <Shot third> <Esc> n'],
    playAgainBefore: [2] },
  { name: 'clicks place the cursor and step the clues as their keys do',
    runs: ['x <Click 95 83> <Shot on_square_2> q <Click 200 380> <Shot across_box> ' +
           '<Click 200 440> <Shot down_box> <Click 200 440> <Shot down_box_again> <Esc> n'] },
  { name: 'clicks on a black cell or outside the grid change nothing',
    runs: ['x <Right> <Shot before> <Click 24 83> <Click 83 83> <Click 11 200> <Click 5 5> ' +
           '<Click 500 200> <Click 500 380> <Click 200 405> <Shot after> <Esc> n'] },
];
