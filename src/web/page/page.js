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

  const storagePrefix = 'vizer/';
  const progressFileName = 'vizer5.sav';
  const journalName = '.vizer5.sav.journal';
  // The tab holding the lock plays; asked to hand it over, it has this long.
  const lockName = 'vizer-game';
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('vizer') : null;
  const handOverTime = 3000;
  // Failure numbers the game knows (the same as for files on disk).
  const failure = { fileNotFound: 53, deviceError: 57, diskFull: 61, permissionDenied: 70, pathFileAccess: 75 };

  let game = null;          // the module's way in: keyDown(), textTyped(), click()
  let wakeGame = null;      // resolves the game's wait for input
  let startNewGame = null;  // resolves the wait after the end screen
  let unsaved = false;
  let journalLost = false;  // the journal could not be stored: letters can be lost
  let leavingOnPurpose = false;
  let releaseLock = null;   // lets the lock go, while this tab holds it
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
  // "integer": the largest whole factor of device pixels that fits, as the
  // window does; a screen too small for 1x gets the frame shrunk to fit.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    // The stage's room inside its padding, which is for the focus ring.
    const style = getComputedStyle(stage);
    const room = {
      width: stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      height: stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
    let width;
    let height;
    if (scaling === 'sharp') {
      width = Math.min(room.width, room.height * 4 / 3);
      height = width * 3 / 4;
      factorX = Math.max(1, Math.floor(width * ratio / frame.width));
      factorY = Math.max(1, Math.floor(height * ratio / frame.height));
    } else {
      const fits = Math.min(room.width * ratio / frame.width, room.height * ratio / frame.height);
      const factor = fits >= 1 ? Math.floor(fits) : fits;
      width = frame.width * factor / ratio;
      height = frame.height * factor / ratio;
      factorX = 1;
      factorY = 1;
    }
    if (canvas.width !== frame.width * factorX || canvas.height !== frame.height * factorY) {
      canvas.width = frame.width * factorX;
      canvas.height = frame.height * factorY;
      drawFromFrame(0, 0, frame.width, frame.height);
    }
    canvas.style.width = `${width}px`;
    canvas.style.height = `${height}px`;
    canvas.style.imageRendering = scaling === 'sharp' ? 'auto' : 'pixelated';
  }
  new ResizeObserver(fit).observe(stage);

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
    return result;
  }

  function showNote(text) {
    notes.textContent = text;
  }

  // --- What the game calls ---------------------------------------------------

  const page = {
    connect(way_in) {
      game = way_in;
    },

    show(rgba, width, height, x, y, w, h) {
      if (frame.width !== width || frame.height !== height) {
        frame.width = width;
        frame.height = height;
        fit();
      }
      frameContext.putImageData(new ImageData(rgba, width, height), 0, 0, x, y, w, h);
      drawFromFrame(x, y, w, h);
      if (timing.titleShownAt === null) timing.titleShownAt = performance.now();
      for (const t of timing.keyTimes) timing.keyToCanvas.push(performance.now() - t);
      timing.keyTimes.length = 0;
    },

    nextInput() {
      timing.keyTimes.length = 0;  // keys that changed nothing on the screen
      return new Promise((resolve) => {
        wakeGame = resolve;
      });
    },

    reportUnsaved(value) {
      unsaved = value;
    },

    note: showNote,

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
      return storedText(name) ?? '';
    },

    store: storeJournal,

    append(name, text) {
      return storeJournal(name, (stored.get(name) ?? storedText(name) ?? '') + text);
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
    if (event.shiftKey) bits |= 1;
    if (event.ctrlKey) bits |= 2;
    if (event.altKey) bits |= 4;
    if (event.altKey && leftAltDown) bits |= 8;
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
  // the frame's pixel under it.
  stage.addEventListener('click', (event) => {
    const at = event.target === canvas ? framePixelAt(event.clientX, event.clientY) : null;
    if (game && at) {
      timing.keyTimes.push(event.timeStamp);
      taking(game.click(at.x, at.y));
    }
    focusGame(event.pointerType === 'touch');
  });

  const touchScreen = window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0;
  touchKeys.hidden = !touchScreen;
  document.body.classList.toggle('touch', touchScreen);
  for (const button of touchKeys.querySelectorAll('button')) {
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
    if (event.target instanceof HTMLButtonElement && event.detail > 0) focusGame();
  });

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
      showNote('No progress saved yet: quit the game with Esc and Y to save it.');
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
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('service-worker.js').catch(() => {});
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

  channel?.addEventListener('message', (event) => {
    if (event.data === 'take' && releaseLock) gameMoved();
  });

  // The tab playing is asked to hand the game over; one that does not answer
  // (frozen) has it taken. A game stopped here starts anew, from the journal.
  playHere.addEventListener('click', async () => {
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
  if (navigator.locks) acquire({ ifAvailable: true }).then((held) => (held ? startGame() : showElsewhere(openElsewhere)));
  else startGame();
})();
