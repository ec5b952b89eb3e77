// The page around the game: the canvas, the keys, the progress file in the
// browser's storage, the buttons, what a screen reader is told, and the
// offline copy. The game itself is vizer.js (C++ built to WebAssembly); it
// calls the methods of `page` below, and this file hands it key events
// through `game`.
'use strict';

(() => {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const stage = document.getElementById('stage');
  const notes = document.getElementById('notes');
  const playAgain = document.getElementById('play-again');
  const softKeyboard = document.getElementById('soft-keyboard');
  const touchKeys = document.getElementById('touch-keys');
  const controls = document.getElementById('controls');
  const said = document.getElementById('said');
  const summary = document.getElementById('summary');
  const elsewhere = document.getElementById('elsewhere');
  const playHere = document.getElementById('play-here');

  // What the page knows of the game before it runs, from the C++
  // (src/web/page_facts.cpp, in vizer.js): the game's file names, the
  // failure numbers it knows, the bits of the modifier word.
  const facts = createVizer.facts;
  const storagePrefix = 'vizer/';
  const progressFileName = facts.files.progress;
  const journalName = facts.files.journal;
  // The tab holding the lock plays; asked to hand it over, it has this long.
  const lockName = 'vizer-game';
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('vizer') : null;
  const handOverTime = 3000;
  // Failure numbers the game knows (the same as for files on disk).
  const failure = facts.failure;

  let game = null;          // the module's way in: keyDown(), textTyped(), click()
  let rules = null;         // the module's rule of where the frame goes: place(), wholeFactor()
  let wakeGame = null;      // resolves the game's wait for input
  let startNewGame = null;  // resolves the wait after the end screen
  let unsaved = false;
  let journalLost = false;  // the journal could not be stored: letters can be lost
  let leavingOnPurpose = false;
  let releaseLock = null;   // lets the lock go, while this tab holds it
  let waitForLock = null;   // aborts this tab's queued request for the lock
  let started = false;      // the game module runs in this tab
  const timing = { keyTimes: [], keyToCanvas: [], titleShownAt: null };

  // --- The canvas ----------------------------------------------------------

  // The game's frame at 1x (640 x 480, or 640 x 400 for the end screen), as
  // the game hands it over; the canvas on show is drawn from it.
  const frame = document.createElement('canvas');
  frame.width = canvas.width;
  frame.height = canvas.height;
  const frameContext = frame.getContext('2d', { alpha: false });
  const scalingButton = document.getElementById('scaling');
  const scalingKey = 'vizer.scaling';  // apart from the game's files under vizer/
  const scalings = ['sharp', 'integer'];
  let scaling = 'sharp';
  // Whole factors from the frame to the canvas on show, across and down.
  let factorX = 1;
  let factorY = 1;

  // The canvas on show from the frame, its rectangle x, y, w, h: each frame
  // pixel as a block of whole factors, never smoothed.
  function drawFromFrame(x, y, w, h) {
    context.imageSmoothingEnabled = false;
    context.drawImage(frame, x, y, w, h, x * factorX, y * factorY, w * factorX, h * factorY);
  }

  // "sharp": the frame enlarged by the largest whole factor that fits (on
  // the canvas), then smoothly to the largest 4:3 rectangle that fits (by
  // the browser), the end screen's 400 lines stretched to the same height.
  // "integer": the largest whole factor of device pixels that fits; a
  // screen too small for 1x gets the frame shrunk to fit. Both by the
  // window's own rule, in device pixels, which the module works out; until
  // the module is there the canvas, still empty, keeps its own size.
  // Zoomed, the picture is that size times the zoom, drawn at it.
  function fit() {
    if (!rules) return;
    const ratio = window.devicePixelRatio || 1;
    // The stage's room inside its padding, which is for the focus ring.
    const style = getComputedStyle(stage);
    const room = {
      width: stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      height: stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
    const devicePixels = (css) => Math.max(0, Math.floor(css * ratio));
    const placed = rules.place(frame.width, frame.height, devicePixels(room.width), devicePixels(room.height),
      scaling === 'sharp');
    unzoomed = { width: placed.width / ratio, height: placed.height / ratio };
    const width = unzoomed.width * zoom;
    const height = unzoomed.height * zoom;
    const wholeFactor = (shown, pixels) => Math.min(maxFactor, rules.wholeFactor(pixels, Math.floor(shown * zoom)));
    factorX = scaling === 'sharp' ? wholeFactor(placed.width, frame.width) : 1;
    factorY = scaling === 'sharp' ? wholeFactor(placed.height, frame.height) : 1;
    if (canvas.width !== frame.width * factorX || canvas.height !== frame.height * factorY) {
      canvas.width = frame.width * factorX;
      canvas.height = frame.height * factorY;
      drawFromFrame(0, 0, frame.width, frame.height);
    }
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.style.imageRendering = scaling === 'sharp' ? 'auto' : 'pixelated';
    placePicture();
  }

  // --- Zoom ------------------------------------------------------------------

  // On a touch screen, pinching or a double tap enlarges the picture and one
  // finger pans it; the view follows the cursor that a key moves.
  const zoomLimit = 4;
  const maxFactor = 8;  // the canvas at most 8 x the frame each way
  // A double tap zooms so that a row of squares (21 frame lines) is at
  // least 34 CSS pixels: a fingertip's width.
  const squareLines = 21;
  const zoomedSquare = 34;
  let zoom = 1;
  let unzoomed = { width: canvas.width, height: canvas.height };  // the picture's size at zoom 1, CSS px
  const pan = { x: 0, y: 0 };  // the picture's centre from the stage's, CSS px

  function stageBox() {
    const box = stage.getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height,
      x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }

  // The pan kept to what leaves no gap at the stage's edges.
  function placePicture() {
    const room = stageBox();
    const spareX = Math.max(0, (unzoomed.width * zoom - room.width) / 2);
    const spareY = Math.max(0, (unzoomed.height * zoom - room.height) / 2);
    pan.x = Math.min(spareX, Math.max(-spareX, pan.x));
    pan.y = Math.min(spareY, Math.max(-spareY, pan.y));
    canvas.style.transform = zoom > 1 ? `translate(${pan.x}px, ${pan.y}px)` : '';
  }

  // Zooms to `to`, keeping the picture's point under the page's point
  // (`from`) where `at` is then: a pinch's middle, or a double tap.
  function zoomTo(to, from, at = from, start = { zoom, pan: { ...pan } }) {
    const room = stageBox();
    const next = Math.min(zoomLimit, Math.max(1, to));
    const grown = next / start.zoom;
    pan.x = at.x - room.x - (from.x - room.x - start.pan.x) * grown;
    pan.y = at.y - room.y - (from.y - room.y - start.pan.y) * grown;
    if (next === 1) pan.x = pan.y = 0;
    zoom = next;
    fit();
  }

  // The zoom at which a square is a fingertip wide.
  const tapZoom = () => zoomedSquare * frame.height / (squareLines * unzoomed.height);

  // A frame point brought into view, to the middle, if it is out of it.
  function showFramePoint(x, y) {
    if (zoom === 1) return;
    const box = canvas.getBoundingClientRect();
    const room = stageBox();
    const px = box.left + x * box.width / frame.width;
    const py = box.top + y * box.height / frame.height;
    const margin = zoomedSquare;
    if (px < room.left + margin || px > room.left + room.width - margin) pan.x += room.x - px;
    if (py < room.top + margin || py > room.top + room.height - margin) pan.y += room.y - py;
    placePicture();
  }

  // The cursor is two red bars, 13 pixels long and two lines tall, at the
  // foot of its square (whose middle is 2 pixels right of where they start
  // and 7 lines above): a key that moved it drew them in an area of two
  // lines of its own, found in the frame as it is shown.
  const cursorRed = [0xaa, 0x00, 0x00];
  let cursorAt = null;  // the middle of the cursor's square, in frame pixels
  function findCursor(rgba, width, x, y, w) {
    for (let i = 0; i < w; i++) {
      const at = (y * width + x + i) * 4;
      if (cursorRed.every((value, c) => rgba[at + c] === value)) {
        cursorAt = { x: x + i + 2, y: y - 7 };
        return;
      }
    }
  }
  function followCursor() {
    if (cursorAt) showFramePoint(cursorAt.x, cursorAt.y);
  }

  // Touches on the stage: two fingers pinch, one pans a zoomed picture, and
  // a second tap on the grid where the first was (within 10 pixels of the
  // page and of the frame, so within one square), soon after, zooms in or
  // back out (two taps on a clue box step two clues). A touch that panned or
  // zoomed is no tap for the game.
  const gridEnd = { x: 390, y: 350 };  // frame pixels: the board's frame and grid
  const onGrid = (at) => at !== null && at.x < gridEnd.x && at.y < gridEnd.y;
  let gesture = null;
  let lastTap = null;
  // When the last touch that was no tap ended: the click the browser may
  // still make of it comes at once.
  let untappedAt = -Infinity;
  const touchPoint = (touch) => ({ x: touch.clientX, y: touch.clientY });
  const middle = (touches) => ({ x: (touches[0].clientX + touches[1].clientX) / 2,
    y: (touches[0].clientY + touches[1].clientY) / 2 });
  const spread = (touches) => Math.hypot(touches[0].clientX - touches[1].clientX, touches[0].clientY - touches[1].clientY);

  stage.addEventListener('touchstart', (event) => {
    const start = { zoom, pan: { ...pan } };
    if (event.touches.length === 2) {
      event.preventDefault();
      gesture = { pinch: true, start, from: middle(event.touches), spread: spread(event.touches), moved: true };
    } else if (event.touches.length === 1) {
      gesture = { pinch: false, start, from: touchPoint(event.touches[0]), moved: false };
    }
  }, { passive: false });

  stage.addEventListener('touchmove', (event) => {
    if (!gesture) return;
    if (gesture.pinch && event.touches.length === 2) {
      event.preventDefault();
      zoomTo(gesture.start.zoom * spread(event.touches) / gesture.spread, gesture.from, middle(event.touches), gesture.start);
    } else if (!gesture.pinch && event.touches.length === 1 && zoom > 1) {
      event.preventDefault();
      const at = touchPoint(event.touches[0]);
      if (Math.hypot(at.x - gesture.from.x, at.y - gesture.from.y) > 10) gesture.moved = true;
      if (gesture.moved) {
        pan.x = gesture.start.pan.x + at.x - gesture.from.x;
        pan.y = gesture.start.pan.y + at.y - gesture.from.y;
        placePicture();
      }
    }
  }, { passive: false });

  stage.addEventListener('touchend', (event) => {
    if (!gesture || event.touches.length > 0) return;
    const ended = gesture;
    gesture = null;
    if (ended.moved) {
      untappedAt = event.timeStamp;
      lastTap = null;
      return;
    }
    const at = ended.from;
    const now = event.timeStamp;
    const pixel = framePixelAt(at.x, at.y);
    if (lastTap && now - lastTap.time < 300 && Math.hypot(at.x - lastTap.x, at.y - lastTap.y) < 10 &&
        onGrid(pixel) && Math.hypot(pixel.x - lastTap.pixel.x, pixel.y - lastTap.pixel.y) < 10) {
      untappedAt = event.timeStamp;
      lastTap = null;
      if (zoom > 1) zoomTo(1, at);
      else zoomTo(tapZoom(), at, { x: stageBox().x, y: stageBox().y });
      return;
    }
    lastTap = { ...at, pixel: pixel ?? { x: -99, y: -99 }, time: now };
  });
  // The zoom stays as the soft keyboard comes and goes, the cursor in view.
  new ResizeObserver(() => {
    fit();
    followCursor();
  }).observe(stage);

  // The height the browser shows of the page, less a soft keyboard that
  // covers it without resizing the page: the sideways layout fits into it.
  function followVisibleHeight() {
    const visible = window.visualViewport ? window.visualViewport.height : window.innerHeight;
    document.documentElement.style.setProperty('--view-height', `${visible}px`);
    // With the soft keyboard up, the game stays in view rather than the page's foot.
    if (document.activeElement === softKeyboard) window.scrollTo(0, 0);
  }
  (window.visualViewport ?? window).addEventListener('resize', followVisibleHeight);

  function setScaling(name, remember) {
    scaling = scalings.includes(name) ? name : 'sharp';
    scalingButton.textContent = `Scaling: ${scaling}`;
    if (remember) {
      try {
        storage()?.setItem(scalingKey, scaling);
      } catch {
        // not remembered where nothing can be stored
      }
    }
    fit();
  }
  scalingButton.addEventListener('click', () => {
    setScaling(scalings[(scalings.indexOf(scaling) + 1) % scalings.length], true);
  });

  // The frame's pixel under a point of the page, or null off the picture.
  function framePixelAt(clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((clientX - box.left) * frame.width / box.width);
    const y = Math.floor((clientY - box.top) * frame.height / box.height);
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return null;
    return { x, y };
  }

  function storage() {
    try {
      return window.localStorage;
    } catch {
      return null;  // storage switched off for this page
    }
  }

  function storedText(name) {
    const store = storage();
    if (!store) return null;
    try {
      return store.getItem(storagePrefix + name);
    } catch {
      return null;
    }
  }

  function bytesOf(text) {
    return Uint8Array.from(text, (c) => c.charCodeAt(0));
  }

  function textOf(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }

  // A failure number for a store that did not take the text.
  function failureOfStore(error) {
    if (error && (error.name === 'QuotaExceededError' || error.code === 22)) return failure.diskFull;
    return failure.deviceError;
  }

  // Only the tab that plays writes the game's files.
  function playingHere() {
    return !navigator.locks || releaseLock !== null;
  }

  // What this tab stored, so that a key's record appends without a read.
  const stored = new Map();

  function storeText(name, text) {
    const store = storage();
    if (!store) return failure.permissionDenied;
    if (!playingHere()) return failure.permissionDenied;
    try {
      store.setItem(storagePrefix + name, text);
      stored.set(name, text);
      return 0;
    } catch (error) {
      return failureOfStore(error);
    }
  }

  function storeJournal(name, text) {
    const result = storeText(name, text);
    if (name === journalName) journalLost = result !== 0;
    if (name === progressFileName && result === 0) noteStops('saved');
    return result;
  }

  // A note stands until what it says stops being true: `lasts` names when
  // ('saved': progress is stored; 'game': this game ends), or null. That a
  // new version is ready stands after it, whatever comes and goes.
  let noteLasts = null;
  let note = '';
  let newVersion = '';
  function showNote(text, lasts = null) {
    note = text;
    noteLasts = lasts;
    notes.textContent = [note, newVersion].filter(Boolean).join(' ');
  }

  function noteStops(when) {
    if (noteLasts === when) showNote('');
  }

  // --- What the game calls ---------------------------------------------------

  const page = {
    connect(way_in) {
      game = way_in;
      rules = way_in;
      fit();
    },

    show(rgba, width, height, x, y, w, h) {
      if (frame.width !== width || frame.height !== height) {
        frame.width = width;
        frame.height = height;
        fit();
      }
      frameContext.putImageData(new ImageData(rgba, width, height), 0, 0, x, y, w, h);
      drawFromFrame(x, y, w, h);
      if (h === 2) findCursor(rgba, width, x, y, w);
      if (timing.titleShownAt === null) timing.titleShownAt = performance.now();
      for (const t of timing.keyTimes) timing.keyToCanvas.push(performance.now() - t);
      timing.keyTimes.length = 0;
    },

    nextInput() {
      followCursor();
      timing.keyTimes.length = 0;  // keys that changed nothing on the screen
      return new Promise((resolve) => {
        wakeGame = resolve;
      });
    },

    reportUnsaved(value) {
      unsaved = value;
    },

    note(text, untilGameEnds) {
      showNote(text, untilGameEnds ? 'game' : null);
    },

    // Each text the game says after a key stays in the live region until the
    // next key the game takes; the summary says what stands now.
    announce(text, now) {
      const line = document.createElement('p');
      // A screen reader may take a text the same as the one before for the
      // same message again and skip it (Orca does, so a second "blank" in a
      // row went unsaid): a no-break space after it, not heard, tells them apart.
      line.textContent = text === lastSaid ? `${text}\u00a0` : text;
      lastSaid = line.textContent;
      said.append(line);
      if (focusOnFirstWords) {
        focusOnFirstWords = false;
        focusGame();
      }
      summaryNow = now;
      if (!gameHasFocus()) showSummary();
    },

    gameEnded(message) {
      noteStops('game');
      if (message) showNote(message);
      playAgain.hidden = false;
    },

    nextGame() {
      return new Promise((resolve) => {
        startNewGame = resolve;
      });
    },

    storedLength(name) {
      const store = storage();
      if (!store) return -failure.permissionDenied;
      let text;
      try {
        text = store.getItem(storagePrefix + name);
      } catch {
        return -failure.permissionDenied;
      }
      if (text === null) return -failure.fileNotFound;
      // One character per byte: anything else was not written by the game.
      if (/[^\x00-\xff]/.test(text)) return -failure.deviceError;
      return text.length;
    },

    storedText(name) {
      const text = storedText(name);
      // What the game read is this tab's copy too: a key's record appends to
      // it, whatever the storage loses meanwhile.
      if (text !== null && playingHere()) stored.set(name, text);
      return text ?? '';
    },

    store: storeJournal,

    append(name, text) {
      return storeJournal(name, (stored.get(name) ?? storedText(name) ?? '') + text);
    },

    cut(name, size) {
      return storeJournal(name, (stored.get(name) ?? storedText(name) ?? '').slice(0, size));
    },

    keepAside(name, kept) {
      const store = storage();
      if (!store) return failure.permissionDenied;
      if (!playingHere()) return failure.permissionDenied;
      try {
        const text = store.getItem(storagePrefix + name);
        if (text === null) return failure.fileNotFound;
        if (store.getItem(storagePrefix + kept) !== null) return failure.pathFileAccess;
        store.setItem(storagePrefix + kept, text);
        return 0;
      } catch (error) {
        return failureOfStore(error);
      }
    },

    remove(name) {
      if (!playingHere()) return;
      stored.delete(name);
      try {
        storage()?.removeItem(storagePrefix + name);
      } catch {
        // nothing to undo where nothing could be stored
      }
    },
  };

  function wake() {
    if (wakeGame) {
      const resolve = wakeGame;
      wakeGame = null;
      resolve();
    }
  }

  // --- Keys ----------------------------------------------------------------

  let leftAltDown = false;

  function modifierBits(event) {
    let bits = 0;
    const bit = facts.modifierBits;
    if (event.shiftKey) bits |= bit.shift;
    if (event.ctrlKey) bits |= bit.ctrl;
    if (event.altKey) bits |= bit.alt;
    if (event.altKey && leftAltDown) bits |= bit.leftAlt;
    return bits;
  }

  // A key the game takes makes room in the live region for what it says.
  function taking(taken) {
    if (taken) said.replaceChildren();
    wake();
    return taken;
  }

  // since: when the key happened (the event's time stamp), for the timings.
  function sendKey(code, key, bits, since = performance.now()) {
    if (!game) return false;
    timing.keyTimes.push(since);
    return taking(game.keyDown(code, key, bits));
  }

  function sendText(text) {
    if (!game || !text) return;
    timing.keyTimes.push(performance.now());
    taking(game.textTyped(text));
  }

  // --- Focus -------------------------------------------------------------------

  // Keys go to the game while the game has the focus: its screen, or on a
  // touch screen the hidden field that brings up the soft keyboard.
  function gameHasFocus() {
    return document.activeElement === canvas || document.activeElement === softKeyboard;
  }

  // The summary describes the game to a screen reader, which says it as the
  // game gets the focus. While the game has the focus it stays as it was: a
  // screen reader says a description that changes, and each key would be
  // said twice, after the live region.
  let summaryNow = '';
  let lastSaid = '';
  let focusOnFirstWords = false;
  function showSummary() {
    summary.textContent = summaryNow;
  }
  canvas.addEventListener('blur', showSummary);
  softKeyboard.addEventListener('blur', showSummary);

  function focusGame(byTouch = false) {
    (byTouch ? softKeyboard : canvas).focus({ preventScroll: true });
  }

  // Tab and Shift+Tab go round the game and the controls under it, in order.
  // The game plays no Tab, so the browser's focus keys can have it.
  function tabStops() {
    const shown = [...controls.querySelectorAll('button, input, select')].filter(
      (control) => control.tabIndex >= 0 && !control.disabled && control.getClientRects().length > 0);
    return [canvas, ...shown];
  }

  function moveFocus(backwards) {
    const stops = tabStops();
    const at = stops.indexOf(gameHasFocus() ? canvas : document.activeElement);
    const next = at < 0 ? 0 : (at + (backwards ? stops.length - 1 : 1)) % stops.length;
    stops[next].focus();
  }

  document.addEventListener('keydown', (event) => {
    if (event.code === 'AltLeft') leftAltDown = true;
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      moveFocus(event.shiftKey);
      return;
    }
    if (!gameHasFocus()) return;
    // A soft keyboard's keys come as text through the input field.
    if (event.isComposing || event.keyCode === 229) return;
    // The browser's shortcuts stay the browser's.
    if (event.metaKey) return;
    if (event.ctrlKey && !event.altKey && [...event.key].length === 1) return;
    if (sendKey(event.code, event.key, modifierBits(event), event.timeStamp)) event.preventDefault();
  }, true);
  document.addEventListener('keyup', (event) => {
    if (event.code === 'AltLeft') leftAltDown = false;
  }, true);
  window.addEventListener('blur', () => { leftAltDown = false; });

  // The soft keyboard types into the hidden field; nothing stays there.
  softKeyboard.addEventListener('beforeinput', (event) => {
    event.preventDefault();
    switch (event.inputType) {
      case 'insertText':
        sendText(event.data);
        break;
      case 'deleteContentBackward':
        sendKey('Backspace', 'Backspace', 0);
        break;
      case 'insertLineBreak':
      case 'insertParagraph':
        sendKey('Enter', 'Enter', 0);
        break;
      default:
        break;
    }
  });
  // What a keyboard composes cannot be refused beforehand: take it afterwards.
  softKeyboard.addEventListener('input', () => {
    const text = softKeyboard.value;
    softKeyboard.value = '';
    sendText(text);
  });
  // A click or a tap on the screen, or beside it, gives the game the focus;
  // a tap brings up the soft keyboard. On the picture it goes to the game as
  // the frame's pixel under it (a tap on the title goes on, as a key does).
  stage.addEventListener('click', (event) => {
    if (event.timeStamp - untappedAt < 100) {
      untappedAt = -Infinity;
      focusGame(true);
      return;
    }
    const at = event.target === canvas ? framePixelAt(event.clientX, event.clientY) : null;
    if (game && at) {
      timing.keyTimes.push(event.timeStamp);
      taking(game.click(at.x, at.y, event.pointerType === 'touch'));
    }
    focusGame(event.pointerType === 'touch');
  });

  const touchScreen = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  touchKeys.hidden = !touchScreen;
  document.body.classList.toggle('touch', touchScreen);
  for (const button of touchKeys.querySelectorAll('button[data-key]')) {
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();  // keeps the soft keyboard's focus where it is
      sendKey(button.dataset.code ?? '', button.dataset.key, 0);
    });
  }

  // --- Buttons ---------------------------------------------------------------

  // A button clicked with the mouse or a finger gives the focus back to the
  // game, so that the keys go on to it; one pressed from the keyboard keeps
  // the focus, as the keyboard's player expects.
  controls.addEventListener('click', (event) => {
    if (!(event.target instanceof HTMLButtonElement)) return;
    openMenu(false);
    if (event.detail > 0) focusGame();
  });

  const menu = document.getElementById('menu');
  function openMenu(open) {
    controls.classList.toggle('open', open);
    menu.setAttribute('aria-expanded', String(open));
  }
  menu.addEventListener('click', () => openMenu(!controls.classList.contains('open')));

  playAgain.addEventListener('click', () => {
    if (!playingHere()) return;
    playAgain.hidden = true;
    summaryNow = '';  // the end screen is gone: the next title says itself
    showSummary();
    focusGame();
    showNote('');
    said.replaceChildren();
    if (startNewGame) {
      const resolve = startNewGame;
      startNewGame = null;
      resolve();
    }
  });

  document.getElementById('export').addEventListener('click', () => {
    const text = storedText(progressFileName);
    if (text === null) {
      showNote('No progress saved yet: quit the game with Esc and Y to save it.', 'saved');
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytesOf(text)], { type: 'application/octet-stream' }));
    link.download = progressFileName;
    link.click();
    // Some browsers read the file only after the click has returned.
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });

  const importFile = document.getElementById('import-file');
  document.getElementById('import').addEventListener('click', () => importFile.click());
  importFile.addEventListener('change', async () => {
    const file = importFile.files[0];
    importFile.value = '';
    if (!file) return;
    if (unsaved && !window.confirm('The letters typed since the last save will be lost. Import all the same?')) return;
    const text = textOf(new Uint8Array(await file.arrayBuffer()));
    if (storeText(progressFileName, text) !== 0) {
      showNote(`${file.name} could not be kept: the browser's storage is full or switched off.`);
      return;
    }
    page.remove(journalName);  // it was the replaced file's
    // The game reads its progress file when it starts.
    leavingOnPurpose = true;
    location.reload();
  });

  const fullScreen = document.getElementById('full-screen');
  fullScreen.addEventListener('click', async () => {
    try {
      if (document.fullscreenElement) {
        await document.exitFullscreen();
        return;
      }
      await document.documentElement.requestFullscreen();
    } catch {
      showNote('The browser did not allow full screen here.');
      return;
    }
    // Where the browser lets a page keep Esc in full screen, the game gets it;
    // holding Esc then leaves full screen.
    if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock(['Escape']).catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => {
    fullScreen.textContent = document.fullscreenElement ? 'Leave full screen' : 'Full screen';
    fit();
  });

  // The journal brings every letter back; only without it are they lost.
  window.addEventListener('beforeunload', (event) => {
    if (unsaved && journalLost && playingHere() && !leavingOnPurpose) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

  // Served over http(s), the page is an app that a phone can install and that
  // plays offline (service-worker.js keeps its files); opened from disk it
  // stays a folder of files, since a browser allows neither there.
  if (location.protocol === 'https:' || location.protocol === 'http:') {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    // A page that is not a secure context has no service worker at all.
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('service-worker.js').then(noteNewBuilds, () => {});
    }
  }

  // The worker serves the build it keeps at once and looks for a new one
  // behind it; one kept whole while this page is open is the next load's.
  // The worker that served it knows whether that build is still the newest.
  function noteNewBuilds(registration) {
    const ask = () => navigator.serviceWorker.controller?.postMessage('newer build?');
    navigator.serviceWorker.addEventListener('message', (event) => {
      if (!event.data?.newerBuild) return;
      newVersion = 'A new version is ready: it starts when the page is next opened or reloaded.';
      showNote(note, noteLasts);
    });
    const askWhenKept = (worker) => worker?.addEventListener('statechange', () => worker.state === 'installed' && ask());
    askWhenKept(registration.installing);
    registration.addEventListener('updatefound', () => askWhenKept(registration.installing));
    if (registration.waiting) ask();
  }

  // For the tests and the benchmark: whether the game waits for a key now.
  window.vizer = {
    timing,
    frame,
    waiting: () => wakeGame !== null,
    ended: () => startNewGame !== null,
    unsaved: () => unsaved,
  };

  // --- One tab plays -----------------------------------------------------------

  const openElsewhere = 'The game is open in another tab';

  // The game's WebAssembly comes gzipped inside vizer.js (a page opened from
  // disk may fetch no .wasm file); the browser unpacks it.
  function unpackedWasm() {
    const packed = Uint8Array.from(atob(createVizer.packedWasm), (c) => c.charCodeAt(0));
    return new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }

  function startGame() {
    started = true;
    // The game takes the focus once it says its first words (announce), not
    // with the page's load: a screen reader that is still taking in the
    // loaded page would put that focus on the page's first line (Orca does),
    // and stay in its browse mode.
    focusOnFirstWords = true;
    unpackedWasm().then((wasmBinary) => createVizer({
      page,
      wasmBinary,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => showNote(`The game stopped: ${what}`),
    })).catch((error) => showNote(`The game could not start: ${error}`));
  }

  function showElsewhere(text) {
    elsewhere.firstElementChild.textContent = text;
    elsewhere.hidden = false;
    playHere.focus();
  }

  // Whether the lock was had; one taken by force moves the game away.
  const acquire = (options) => new Promise((resolve) => {
    let held = false;
    navigator.locks.request(lockName, options, (lock) => {
      resolve((held = lock !== null));
      return held && new Promise((release) => { releaseLock = release; });
    }).catch(() => (held ? gameMoved() : resolve(false)));
  });

  // Another tab plays: this one takes no keys and writes nothing more.
  function gameMoved() {
    releaseLock?.();
    releaseLock = game = null;
    playAgain.hidden = true;
    showElsewhere('The game moved to another tab');
  }

  // A tab that finds the game elsewhere as it opens waits for it: a tab just
  // closed (or discarded) lets its lock go a moment after it is gone, and a
  // tab still playing may be closed later.
  function waitForGame() {
    showElsewhere(openElsewhere);
    waitForLock = new AbortController();
    acquire({ signal: waitForLock.signal }).then((held) => {
      if (!held) return;
      elsewhere.hidden = true;
      startGame();
    });
  }

  // A tab that waits for the game leaves it to the tab whose "Play here" asks.
  channel?.addEventListener('message', (event) => {
    if (event.data !== 'take') return;
    if (releaseLock) gameMoved();
    else waitForLock?.abort();
  });

  // The tab playing is asked to hand the game over; one that does not answer
  // (frozen) has it taken. A game stopped here starts anew, from the journal.
  playHere.addEventListener('click', async () => {
    waitForLock?.abort();
    elsewhere.hidden = true;
    channel?.postMessage('take');
    if (!(await acquire({ signal: AbortSignal.timeout(handOverTime) })) && !(await acquire({ steal: true }))) {
      showElsewhere(openElsewhere);
    } else if (started) {
      leavingOnPurpose = true;
      releaseLock();
      location.reload();
    } else {
      startGame();
    }
  });

  let remembered = null;
  try {
    remembered = storage()?.getItem(scalingKey);
  } catch {
    // nothing remembered where nothing can be stored
  }
  setScaling(remembered, false);
  followVisibleHeight();
  if (navigator.locks) acquire({ ifAvailable: true }).then((held) => (held ? startGame() : waitForGame()));
  else startGame();
})();
