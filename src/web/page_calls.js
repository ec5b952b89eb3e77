// The module's side of page_calls.h and of the page's way in (main.cpp): an
// emscripten JavaScript library, linked with --js-library. Each call hands
// over to the page object that page/page.js passes to createVizer as `page`.

mergeInto(LibraryManager.library, {
  vizer_page_show: function(rgba, width, height, x, y, w, h) {
    Module.page.show(
        new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height, x, y, w, h);
  },

  // The two waits: Asyncify unwinds the game until the page's promise resolves.
  vizer_page_wait_for_input:
      function() { return Asyncify.handleAsync(() => Module.page.nextInput()); },

  vizer_page_wait_for_new_game:
      function() { return Asyncify.handleAsync(() => Module.page.nextGame()); },

  vizer_page_report_unsaved: function(unsaved) { Module.page.reportUnsaved(unsaved !== 0); },

  vizer_page_note: function (text, length, untilGameEnds) {
    Module.page.note(UTF8ToString(text, length), untilGameEnds !== 0);
  },

  vizer_page_announce: function(text, length, summary, summaryLength) {
    Module.page.announce(UTF8ToString(text, length), UTF8ToString(summary, summaryLength));
  },

  vizer_page_game_ended: function(
      text, length) { Module.page.gameEnded(UTF8ToString(text, length)); },

  // The stored text holds one character per byte (codes 0-255). Returns its
  // length, or minus a failure number.
  vizer_page_stored_length: function(
      name, length) { return Module.page.storedLength(UTF8ToString(name, length)); },

  // Copies at most capacity bytes; returns the stored length, which differs
  // from capacity only when another tab changed the text in between.
  vizer_page_copy_stored: function(name, length, out, capacity) {
    const text = Module.page.storedText(UTF8ToString(name, length));
    const count = Math.min(capacity, text.length);
    for (let i = 0; i < count; ++i) HEAPU8[out + i] = text.charCodeAt(i);
    return text.length;
  },

  // Returns 0, or the failure number of a store that did not take the bytes.
  vizer_page_store__deps: ['$vizerText'],
  vizer_page_store: function(
      name, length, bytes,
      size) { return Module.page.store(UTF8ToString(name, length), vizerText(bytes, size)); },

  // The same, for bytes added at the end of what is stored.
  vizer_page_append__deps: ['$vizerText'],
  vizer_page_append: function(
      name, length, bytes,
      size) { return Module.page.append(UTF8ToString(name, length), vizerText(bytes, size)); },

  // Keeps the first size bytes of what is stored: 0, or a failure number.
  vizer_page_cut: function(
      name, length, size) { return Module.page.cut(UTF8ToString(name, length), size); },

  // Bytes of the module's memory as a text of one character per byte.
  $vizerText: function(bytes, size) {
    let text = '';
    for (let i = 0; i < size; i += 8192) {
      text += String.fromCharCode.apply(
          null, HEAPU8.subarray(bytes + i, bytes + Math.min(size, i + 8192)));
    }
    return text;
  },

  // Copies the entry of a name, as it is, to the kept name: 0, or 53 when
  // nothing is stored under the name, 75 when the kept name is taken, or the
  // failure number of a store that did not take it.
  vizer_page_keep_aside: function(name, length, kept, keptLength) {
    return Module.page.keepAside(UTF8ToString(name, length), UTF8ToString(kept, keptLength));
  },

  vizer_page_remove: function(name, length) { Module.page.remove(UTF8ToString(name, length)); },

  // The page's way in: it writes a key event's code and key (or typed text)
  // into the buffer as NUL-terminated UTF-8, then calls an export.
  vizer_page_connect: function(buffer, size) {
    const encoder = new TextEncoder();
    const put = (texts) => {
      let at = buffer;
      const end = buffer + size;
      for (const text of texts) {
        const room = end - at - 1;
        const written =
            room > 0 ? encoder.encodeInto(text, HEAPU8.subarray(at, at + room)).written : 0;
        HEAPU8[at + written] = 0;
        at += written + 1;
      }
    };
    Module.page.connect({
      keyDown: (code, key, bits) => {
        put([code, key]);
        return Module['_vizer_key_down'](bits) !== 0;
      },
      textTyped: (text) => {
        put([text]);
        return Module['_vizer_text_typed']() !== 0;
      },
      click: (x, y, tap) => Module['_vizer_click'](x, y, tap ? 1 : 0) !== 0,
      // Where the frame goes, in device pixels, by the window's own rule.
      place: (frameWidth, frameHeight, width, height, sharp) => {
        const of = (name) => Module[name](frameWidth, frameHeight, width, height, sharp ? 1 : 0);
        return { width: of('_vizer_placed_width'), height: of('_vizer_placed_height') };
      },
      wholeFactor: (source, output) => Module['_vizer_whole_factor'](source, output),
    });
  },
});
