#!/usr/bin/env python3
"""Plays a replay script's keys one at a time and checks, key by key, that
what is heard is what the game says: the part shared by the tests of the
game's speech (orca/play_page.py for the page under Orca; window_speech.sh
for the window, through a speech-dispatcher of the test's own).

What was heard is a file of one text a line (ssip_server.py writes it).
What the game says for each key comes from vizer-replay --announcements,
run on every beginning of the script. Each key is typed once the texts of
the one before have come, and each wait has a limit; a failure lists, key
by key, what the game says and what was heard.

  by_ear.py REPLAY WORK HEARD SCRIPT-FILE WINDOW

types into the X window WINDOW with xdotool and exits 1 on a difference.
"""
import os
import re
import shutil
import subprocess
import sys
import time

named_keys = {'Esc': 'Escape', 'Space': 'space', 'Enter': 'Return', 'Up': 'Up',
              'Down': 'Down', 'Left': 'Left', 'Right': 'Right', 'F1': 'F1'}
character_keys = {'+': 'plus', '-': 'minus', '[': 'bracketleft', ']': 'bracketright',
                  '\\': 'backslash', '/': 'slash'}


def tokens_of(script):
    return [tag or char for tag, char in re.findall(r'<([^>]*)>|(\S)', script)]


def x_key(token):
    """The key xdotool presses for a script's token."""
    if token in named_keys:
        return named_keys[token]
    if token in character_keys:
        return character_keys[token]
    if len(token) == 1 and token.isalpha():
        return token
    raise ValueError(f'no X key for the token {token!r}')


def heard(path):
    try:
        with open(path, encoding='utf-8') as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def replay_texts(replay, work, tokens):
    """What the game says for each key, after the title: one list a key."""
    directory = os.path.join(work, 'replay-by-ear')
    texts, before = [], 1
    for end in range(1, len(tokens) + 1):
        shutil.rmtree(directory, ignore_errors=True)
        os.makedirs(directory)
        script = ' '.join(f'<{t}>' if len(t) > 1 else t for t in tokens[:end])
        said = os.path.join(directory, 'said.txt')
        subprocess.run([replay, '--dir', directory, '--out', directory, '--announcements', said,
                        '-e', script], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30)
        with open(said, encoding='utf-8') as f:
            lines = f.read().splitlines()
        texts.append(lines[before:])
        before = len(lines)
    return texts


def wait_for(condition, limit, still_running=lambda: None):
    """Whether the condition came true within `limit` seconds; `still_running`
    raises when what the test waits on has gone."""
    deadline = time.monotonic() + limit
    while not condition():
        still_running()
        if time.monotonic() > deadline:
            return False
        time.sleep(0.02)
    return True


def play(tokens, replay, work, heard_path, press, still_running=lambda: None, limit=10):
    """Types each token with press(x_key) and gives the lines of a report,
    and whether every key was heard as the game says it."""
    expected = replay_texts(replay, work, tokens)
    marks = []
    for token, texts in zip(tokens, expected):
        start = len(heard(heard_path))
        marks.append(start)
        press(x_key(token))
        if not wait_for(lambda: len(heard(heard_path)) >= start + len(texts), limit, still_running):
            break
    time.sleep(0.3)
    lines = heard(heard_path)
    marks.append(len(lines))
    report, same = [], len(marks) == len(tokens) + 1
    for i, (token, texts) in enumerate(zip(tokens, expected)):
        got = lines[marks[i]:marks[i + 1]] if i + 1 < len(marks) else ['(not typed)']
        mark = ' ' if got == texts else '!'
        same = same and got == texts
        report.append(f'{mark} {token:6} game:  {texts}')
        report.append(f'{mark} {"":6} heard: {got}')
    return same, report


def main():
    replay, work, heard_path, script_file, window = sys.argv[1:6]
    with open(script_file, encoding='utf-8') as f:
        tokens = tokens_of(f.read())
    same, report = play(tokens, replay, work, heard_path, lambda key: subprocess.run(
        ['xdotool', 'key', '--window', window, key], check=True, timeout=10))
    if not same:
        print('FAIL: what was heard is not what the game says, key by key (! where they differ):')
        print('\n'.join(report))
        sys.exit(1)
    print(f'{len(tokens)} keys, each heard once as the game says it')


if __name__ == '__main__':
    main()
