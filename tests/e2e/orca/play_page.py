#!/usr/bin/env python3
"""Plays the page in Chromium under Orca with real X keys, and compares what
Orca said with what the game says for the same keys.

  play_page.py WORK REPLAY PAGE SAMPLE-KEYS WHOLE-GAME-KEYS

Run by orca_page.sh, which gives it an X server with a window manager, a
D-Bus session of its own and SPEECHD_ADDRESS, the socket of a
speech-dispatcher of the test's own (ssip_server.py) that writes every text
Orca sends it to WORK/said.txt, one a line, as it comes. It starts Orca on
the profile of this folder and Chromium on PAGE (index.html), and checks:

- the page's load says the game once and puts Orca into its focus mode;
- on each key of SAMPLE-KEYS, typed at once after that, and then of
  WHOLE-GAME-KEYS (after Play again), Orca says exactly what vizer-replay
  --announcements says for that key: once, with no description change, no
  control, no browse command;
- at the end screen, Tab away from the game says the control; Shift+Tab,
  and a click, onto the game say its name and the summary once (and Orca's
  "Focus mode" when it leaves browse mode), nothing else.

Every wait has a limit; a failure says, key by key, what Orca said
(by_ear.py types the keys and compares).
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'lib'))
import by_ear  # noqa: E402

work, replay, page, sample_file, whole_file = sys.argv[1:6]
here = os.path.dirname(os.path.abspath(__file__))
said_path = os.path.join(work, 'said.txt')
processes = []


def said():
    return by_ear.heard(said_path)


def fail(message, transcript=None):
    print(f'FAIL: {message}')
    if transcript:
        for line in transcript:
            print(f'  {line}')
    errors = os.path.join(work, 'orca.err')
    if os.path.exists(errors) and os.path.getsize(errors) > 0:
        with open(errors, encoding='utf-8', errors='replace') as f:
            print('  Orca on standard error: ' + ' '.join(f.read().split())[:500])
    lines = said()
    print(f'  everything Orca said ({len(lines)} texts), last 30:')
    for line in lines[-30:]:
        print(f'    {line}')
    sys.exit(1)


def still_running(what):
    for process in processes:
        if process.poll() is not None:
            fail(f'{process.args[0]} ended (status {process.returncode}) during {what}')


def until(condition, what, limit=20.0):
    if not by_ear.wait_for(condition, limit, lambda: still_running(what)):
        fail(f'timed out after {limit:.0f} s waiting for {what}')


def quiet(seconds=0.6):
    """Until Orca has said nothing new for a while."""
    count, since = len(said()), time.monotonic()
    while time.monotonic() - since < seconds:
        time.sleep(0.05)
        if len(said()) != count:
            count, since = len(said()), time.monotonic()


def heard_after(*keys):
    """What Orca says after xdotool does `keys`, once it has spoken and then
    said nothing more for a while."""
    start = len(said())
    xdotool(*keys)
    until(lambda: len(said()) > start, f'Orca to speak after xdotool {" ".join(keys)}', 10)
    quiet()
    return said()[start:]


def xdotool(*args):
    subprocess.run(['xdotool', *args], check=True, timeout=10)


def play(name, tokens):
    """Types the keys, each once Orca has said what the one before brought."""
    same, report = by_ear.play(tokens, replay, work, said_path, lambda key: xdotool('key', key),
                               lambda: still_running(name))
    if not same:
        fail(f'{name}: what Orca said is not what the game says, key by key (! where they differ):',
             report)
    print(f'{name}: {len(tokens)} keys, each said once as the game says it')


def expect_focus_on_game(how, lines, summary):
    """The game's name, once, and its summary; Orca may say it left browse mode."""
    rest = [line for line in lines if line != 'Focus mode']
    if len(rest) != 2 or rest[0] != 'The crossword embedded.' or not rest[1].startswith(summary):
        fail(f'{how} onto the game should say its name and the summary, once', lines)


def main():
    orca_home = os.path.join(work, 'orca')
    os.makedirs(orca_home)
    subprocess.run(['cp', os.path.join(here, 'user-settings.conf'), orca_home], check=True)
    orca = subprocess.Popen(['orca', '--user-prefs', orca_home, '--debug-file',
                             os.path.join(work, 'orca-debug.log')],
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, 'orca.err'), 'w'))
    processes.append(orca)
    until(lambda: 'Screen reader on.' in said(), 'Orca to start', 60)
    chromium = subprocess.Popen(
        ['chromium', '--no-sandbox', '--force-renderer-accessibility', '--no-first-run',
         '--no-default-browser-check', '--disable-gpu', '--password-store=basic',
         f'--user-data-dir={os.path.join(work, "chromium")}', '--window-size=1000,900',
         'file://' + os.path.abspath(page)],
        stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, 'chromium.err'), 'w'))
    processes.append(chromium)
    title = 'VIZER. VOL I - 5. March 13, 1995. QUORVELLE Crossword. Press Any Key...'
    until(lambda: title in said(), 'the page to say its title', 90)
    quiet()
    # The page's load puts the focus on the game, which Orca says once, going
    # into its focus mode for it.
    loaded = said()
    loaded = loaded[loaded.index('Finished loading Vizer.') + 1:] if 'Finished loading Vizer.' in loaded else loaded
    if loaded.count('The crossword embedded.') != 1 or 'Focus mode' not in loaded:
        fail('the page\'s load should say the game once and put Orca into focus mode', loaded)
    print('load: the game said once, in focus mode')

    with open(sample_file, encoding='utf-8') as f:
        play('the sample', by_ear.tokens_of(f.read()))
    quiet()

    # At the end screen, away from the game and back: by Tab, then by a click
    # (which there does nothing but give the game the focus).
    end_screen = 'The QUORVELLE Crossword. Published Every Monday.'
    if heard_after('key', 'Tab') != ['Play again push button.']:
        fail('Tab from the game should say the next control, once')
    expect_focus_on_game('Shift+Tab', heard_after('key', 'shift+Tab'), end_screen)
    heard_after('key', 'Tab')
    window = subprocess.run(['xdotool', 'getactivewindow'], capture_output=True, text=True,
                            check=True).stdout.strip()
    geometry = dict(line.split('=') for line in subprocess.run(
        ['xdotool', 'getwindowgeometry', '--shell', window], capture_output=True, text=True,
        check=True).stdout.split())
    expect_focus_on_game('A click', heard_after(
        'mousemove', '--window', window, str(int(geometry['WIDTH']) // 2),
        str(int(geometry['HEIGHT']) // 2), 'click', '1'), end_screen)
    print('focus: Tab says the control, Shift+Tab and a click say the game and its summary once')

    # Play again, from the keyboard, then the whole game.
    if heard_after('key', 'Tab') != ['Play again push button.']:
        fail('Tab from the game should say Play again, once')
    start = len(said())
    xdotool('key', 'Return')
    until(lambda: title in said()[start:], 'the next game to say its title', 20)
    quiet()
    with open(whole_file, encoding='utf-8') as f:
        play('the whole game', by_ear.tokens_of(f.read()))


try:
    main()
finally:
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
