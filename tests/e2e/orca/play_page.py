#!/usr/bin/env python3
"""Plays the page in Chromium under Orca with real X keys, and compares what
Orca said with what the game says for the same keys.

  play_page.py WORK REPLAY PAGE SAMPLE-KEYS WHOLE-GAME-KEYS

Run by orca_page.sh, which gives it an X server with a window manager, a
D-Bus session of its own and SPEECHD_ADDRESS, the socket of a
speech-dispatcher of the test's own (ssip_server.py) that writes every text
Orca sends it to WORK/said.txt, one a line, as it comes. It starts Orca on
the profile of this folder and Chromium on PAGE (index.html), and checks:

- Tab away from the game says the control; Shift+Tab, and a click, onto the
  game say its name and the summary once (and Orca's "Focus mode" when it
  leaves browse mode), nothing else;
- on each key of SAMPLE-KEYS and then of WHOLE-GAME-KEYS (after Play
  again), Orca says exactly what vizer-replay --announcements says for that
  key: once, with no description change, no control, no browse command.

Every wait has a limit; a failure says, key by key, what Orca said.
"""
import os
import re
import subprocess
import sys
import time

work, replay, page, sample_file, whole_file = sys.argv[1:6]
here = os.path.dirname(os.path.abspath(__file__))
said_path = os.path.join(work, 'said.txt')
processes = []

# What a script token types, as xdotool names the key.
named_keys = {'Esc': 'Escape', 'Space': 'space', 'Enter': 'Return', 'Up': 'Up',
              'Down': 'Down', 'Left': 'Left', 'Right': 'Right', 'F1': 'F1'}
character_keys = {'+': 'plus', '-': 'minus', '[': 'bracketleft', ']': 'bracketright',
                  '\\': 'backslash', '/': 'slash'}


def tokens_of(script):
    return [tag or char for tag, char in re.findall(r'<([^>]*)>|(\S)', script)]


def x_key(token):
    if token in named_keys:
        return named_keys[token]
    if token in character_keys:
        return character_keys[token]
    if len(token) == 1 and token.isalpha():
        return token
    raise SystemExit(f'FAIL: no X key for the token {token!r}')


def said():
    try:
        with open(said_path, encoding='utf-8') as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def fail(message, transcript=None):
    print(f'FAIL: {message}')
    if transcript:
        for line in transcript:
            print(f'  {line}')
    lines = said()
    print(f'  everything Orca said ({len(lines)} texts), last 30:')
    for line in lines[-30:]:
        print(f'    {line}')
    sys.exit(1)


def until(condition, what, limit=20.0):
    deadline = time.monotonic() + limit
    while not condition():
        for process in processes:
            if process.poll() is not None:
                fail(f'{process.args[0]} ended (status {process.returncode}) while waiting for {what}')
        if time.monotonic() > deadline:
            fail(f'timed out after {limit:.0f} s waiting for {what}')
        time.sleep(0.05)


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


def replay_texts(tokens):
    """What the game says for the keys, from vizer-replay; one list a key."""
    texts, before = [], 1  # the title comes before any key
    for end in range(1, len(tokens) + 1):
        directory = os.path.join(work, 'replay')
        subprocess.run(['rm', '-rf', directory], check=True)
        os.makedirs(directory)
        script = ' '.join(f'<{t}>' if len(t) > 1 else t for t in tokens[:end])
        lines_file = os.path.join(directory, 'said.txt')
        subprocess.run([replay, '--dir', directory, '--out', directory, '--announcements', lines_file,
                        '-e', script], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
        with open(lines_file, encoding='utf-8') as f:
            lines = f.read().splitlines()
        texts.append(lines[before:])
        before = len(lines)
    return texts


def play(name, tokens):
    """Types the keys, each once Orca has said what the one before brought."""
    expected = replay_texts(tokens)
    heard = []
    for token, texts in zip(tokens, expected):
        start = len(said())
        xdotool('key', x_key(token))
        until(lambda: len(said()) >= start + len(texts), f'Orca to speak after {token} ({name})', 10)
        heard.append(start)
    time.sleep(0.3)
    heard.append(len(said()))
    lines = said()
    mismatches = []
    for i, (token, texts) in enumerate(zip(tokens, expected)):
        got = lines[heard[i]:heard[i + 1]]
        mark = ' ' if got == texts else '!'
        mismatches.append(f'{mark} {token:6} game: {texts}')
        mismatches.append(f'{mark} {"":6} Orca: {got}')
    if any(line.startswith('!') for line in mismatches):
        fail(f'{name}: what Orca said is not what the game says, key by key (! where they differ):',
             mismatches)
    print(f'{name}: {len(tokens)} keys, each said once as the game says it')


def expect_focus_on_game(how, lines):
    """The game's name, once, and its summary; Orca may say it left browse mode."""
    rest = [line for line in lines if line != 'Focus mode']
    if len(rest) != 2 or rest[0] != 'The crossword embedded.' or not rest[1].startswith('VIZER. VOL I - 5.'):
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

    # Away from the game and back: by Tab, then by a click.
    away = heard_after('key', 'Tab')
    if away != ['Export progress push button.']:
        fail('Tab from the game should say the next control, once', away)
    expect_focus_on_game('Shift+Tab', heard_after('key', 'shift+Tab'))
    heard_after('key', 'Tab')
    window = subprocess.run(['xdotool', 'getactivewindow'], capture_output=True, text=True,
                            check=True).stdout.strip()
    geometry = dict(line.split('=') for line in subprocess.run(
        ['xdotool', 'getwindowgeometry', '--shell', window], capture_output=True, text=True,
        check=True).stdout.split())
    # The middle of the window is on the game's screen, at the title, where a
    # click does nothing but give the game the focus.
    expect_focus_on_game('A click', heard_after(
        'mousemove', '--window', window, str(int(geometry['WIDTH']) // 2),
        str(int(geometry['HEIGHT']) // 2), 'click', '1'))
    print('focus: Tab says the control, Shift+Tab and a click say the game and its summary once')

    with open(sample_file, encoding='utf-8') as f:
        play('the sample', tokens_of(f.read()))
    quiet()

    # Play again, from the keyboard, then the whole game.
    if heard_after('key', 'Tab') != ['Play again push button.']:
        fail('Tab from the end screen should say Play again, once')
    start = len(said())
    xdotool('key', 'Return')
    until(lambda: title in said()[start:], 'the next game to say its title', 20)
    quiet()
    with open(whole_file, encoding='utf-8') as f:
        play('the whole game', tokens_of(f.read()))


try:
    main()
finally:
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
