#!/usr/bin/env python3
"""Checks a screenshot of the window in sharp scaling against the replay's frame.

  sharp_picture.py SHOT.rgb SHOT-W SHOT-H FRAME.rgb FRAME-W FRAME-H

SHOT.rgb and FRAME.rgb are raw 8-bit RGB (ImageMagick's rgb: format). The
picture must fill the largest 4:3 rectangle that fits the shot, centred, on
black: its bounding box (widened where the frame's own edge is black, as the
end screen's last row is) at least 98 % of the shot's limiting side and 4:3
within 1 %. Reduced back to the frame (each frame pixel read at the middle of
its place), it must be the frame: exactly, where the frame pixel's
neighbours have its colour; elsewhere each colour part between the lowest and
the highest of its 3 x 3 neighbourhood (1 off for rounding). That tolerance
is the bilinear step's: between whole factors it mixes a frame pixel with its
neighbour across their edge, up to half an output pixel's width into the
pixel that lies nearest the middle of a frame pixel only one or two output
pixels wide. Prints what is wrong and exits 1, or exits 0.
"""
import sys


def main():
    shot_path, shot_w, shot_h, frame_path, frame_w, frame_h = sys.argv[1:7]
    shot_w, shot_h, frame_w, frame_h = int(shot_w), int(shot_h), int(frame_w), int(frame_h)
    shot = open(shot_path, 'rb').read()
    frame = open(frame_path, 'rb').read()
    if len(shot) != shot_w * shot_h * 3 or len(frame) != frame_w * frame_h * 3:
        print('the pictures are not of the sizes given')
        return 1

    def shot_rgb(x, y):
        i = (y * shot_w + x) * 3
        return shot[i], shot[i + 1], shot[i + 2]

    def frame_rgb(x, y):
        x = min(max(x, 0), frame_w - 1)
        y = min(max(y, 0), frame_h - 1)
        i = (y * frame_w + x) * 3
        return frame[i], frame[i + 1], frame[i + 2]

    # The bounding box of what is not black, along 31 rows and 31 columns
    # across the shot: the game's screens have colour at every edge of their
    # frame somewhere along those lines.
    lit = [x for n in range(1, 32) for x in range(shot_w)
           if shot_rgb(x, n * shot_h // 32) != (0, 0, 0)]
    lit_rows = [y for n in range(1, 32) for y in range(shot_h)
                if shot_rgb(n * shot_w // 32, y) != (0, 0, 0)]
    if not lit or not lit_rows:
        print('no picture in the shot')
        return 1
    # What of the frame is not black (the end screen's last row is): the
    # picture is that part's bounding box, widened by as much as the frame's.
    frame_lit = [(x, y) for y in range(frame_h) for x in range(frame_w)
                 if frame_rgb(x, y) != (0, 0, 0)]
    frame_left = min(x for x, _ in frame_lit)
    frame_right = max(x for x, _ in frame_lit) + 1
    frame_top = min(y for _, y in frame_lit)
    frame_bottom = max(y for _, y in frame_lit) + 1
    lit_w = max(lit) + 1 - min(lit)
    lit_h = max(lit_rows) + 1 - min(lit_rows)
    width = round(lit_w * frame_w / (frame_right - frame_left))
    height = round(lit_h * frame_h / (frame_bottom - frame_top))
    left = min(lit) - round(frame_left * width / frame_w)
    top = min(lit_rows) - round(frame_top * height / frame_h)
    right, bottom = left + width, top + height
    aspect = width / height
    if abs(aspect / (4 / 3) - 1) > 0.01:
        print(f'the picture is {width} x {height}, not 4:3')
        return 1
    limiting = min(shot_w, shot_h * 4 / 3)
    if width < 0.98 * limiting:
        print(f'the picture is {width} x {height}: under 98 % of the {shot_w} x {shot_h} it could fill')
        return 1
    for y in (0, shot_h - 1):
        for x in range(0, shot_w, 7):
            if not (left <= x < right and top <= y < bottom) and shot_rgb(x, y) != (0, 0, 0):
                print(f'the border is not black at {x}, {y}')
                return 1

    # Read back at the 4:3 place the window means to draw at, which the
    # bounding box must agree with to a pixel.
    place_w = min(shot_w, shot_h * 4 // 3)
    place_h = place_w * 3 // 4
    place_x, place_y = (shot_w - place_w) // 2, (shot_h - place_h) // 2
    if max(abs(left - place_x), abs(top - place_y), abs(width - place_w), abs(height - place_h)) > 1:
        print(f'the picture is {width} x {height} at {left}, {top}, not the largest 4:3 area '
              f'({place_w} x {place_h} at {place_x}, {place_y})')
        return 1
    left, top, width, height = place_x, place_y, place_w, place_h
    wrong = 0
    first_wrong = None
    for fy in range(frame_h):
        y = top + ((2 * fy + 1) * height) // (2 * frame_h)
        for fx in range(frame_w):
            x = left + ((2 * fx + 1) * width) // (2 * frame_w)
            seen = shot_rgb(x, y)
            around = [frame_rgb(fx + dx, fy + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
            own = frame_rgb(fx, fy)
            if all(c == own for c in around):
                ok = seen == own
            else:
                ok = all(min(c[i] for c in around) - 1 <= seen[i] <= max(c[i] for c in around) + 1
                         for i in range(3))
            if not ok:
                wrong += 1
                if first_wrong is None:
                    first_wrong = (fx, fy, seen, own)
    if wrong:
        fx, fy, seen, own = first_wrong
        print(f'{wrong} frame pixels do not come back, the first {fx}, {fy}: {seen} for {own}')
        return 1
    print(f'{width} x {height} at {left}, {top}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
