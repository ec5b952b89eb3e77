// The page around the game: the canvas, the keys, the progress file in the
// browser's storage, and the buttons. The game itself is vizer.js (C++ built
// to WebAssembly); it calls the methods of `page` below, and this file hands
// it key events through `game`.
'use strict';

(() => {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const stage = document.getElementById('stage');
  const notes = document.getElementById('notes');
  const playAgain = document.getElementById('play-again');
  const softKeyboard = document.getElementById('soft-keyboard');
  const touchKeys = document.getElementById('touch-keys');

  const storagePrefix = 'vizer/';
  const progressFileName = 'vizer5.sav';
  // Failure numbers the game knows (the same as for files on disk).
  const failure = { fileNotFound: 53, deviceError: 57, diskFull: 61, permissionDenied: 70, pathFileAccess: 75 };

  let game = null;          // the module's way in: keyDown(), textTyped(), click()
  let wakeGame = null;      // resolves the game's wait for input
  let startNewGame = null;  // resolves the wait after the end screen
  let unsaved = false;
  let leavingOnPurpose = false;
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
    const room = stage.getBoundingClientRect();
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

  function storeText(name, text) {
    const store = storage();
    if (!store) return failure.permissionDenied;
    try {
      store.setItem(storagePrefix + name, text);
      return 0;
    } catch (error) {
      return failureOfStore(error);
    }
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

    store: storeText,

    keepAside(name, kept) {
      const store = storage();
      if (!store) return failure.permissionDenied;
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

  // since: when the key happened (the event's time stamp), for the timings.
  function sendKey(code, key, bits, since = performance.now()) {
    if (!game) return false;
    timing.keyTimes.push(since);
    const taken = game.keyDown(code, key, bits);
    wake();
    return taken;
  }

  function sendText(text) {
    if (!game || !text) return;
    timing.keyTimes.push(performance.now());
    game.textTyped(text);
    wake();
  }

  document.addEventListener('keydown', (event) => {
    if (event.code === 'AltLeft') leftAltDown = true;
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
  // A click or tap on the picture goes to the game as the frame's pixel; on
  // a touch screen it also brings up the soft keyboard, for the letters.
  canvas.addEventListener('click', (event) => {
    const at = framePixelAt(event.clientX, event.clientY);
    if (game && at) {
      timing.keyTimes.push(event.timeStamp);
      game.click(at.x, at.y);
      wake();
    }
    softKeyboard.focus({ preventScroll: true });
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

  // A clicked button gives the focus back, so that Space and Enter go on to
  // the game rather than clicking it again.
  document.getElementById('controls').addEventListener('click', (event) => {
    if (event.target instanceof HTMLButtonElement) event.target.blur();
  });

  playAgain.addEventListener('click', () => {
    playAgain.hidden = true;
    showNote('');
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

  window.addEventListener('beforeunload', (event) => {
    if (unsaved && !leavingOnPurpose) {
      event.preventDefault();
      event.returnValue = '';
    }
  });

  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});

  // For the tests and the benchmark: whether the game waits for a key now.
  window.vizer = {
    timing,
    frame,
    waiting: () => wakeGame !== null,
    ended: () => startNewGame !== null,
    unsaved: () => unsaved,
  };

  let remembered = null;
  try {
    remembered = storage()?.getItem(scalingKey);
  } catch {
    // nothing remembered where nothing can be stored
  }
  setScaling(remembered, false);
  followVisibleHeight();
  createVizer({
    page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => showNote(`The game stopped: ${what}`),
  });
})();
