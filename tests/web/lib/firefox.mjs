// Debian's firefox-esr driven over WebDriver BiDi by puppeteer-core, behind
// the part of Playwright's interface that the tests use, so that the same
// tests run in both browsers. BiDi has no accessibility tree, no DevTools
// protocol and no touch emulation: the tests that need them stay Chromium's.
import puppeteer from 'puppeteer-core';

const firefoxPath = process.env.VIZER_FIREFOX ?? '/usr/bin/firefox-esr';

// Playwright's "Shift+Tab" as keys held down around the last one.
async function pressChord(keyboard, chord) {
  const keys = chord.length > 1 ? chord.split('+') : [chord];
  const last = keys.pop();
  for (const key of keys) await keyboard.down(key);
  await keyboard.press(last);
  for (const key of keys.reverse()) await keyboard.up(key);
}

class FirefoxPage {
  constructor(page, context) {
    this.raw = page;
    this.owner = context;
    this.keyboard = {
      press: (chord) => pressChord(page.keyboard, chord),
      type: (text) => page.keyboard.type(text),
      insertText: (text) => page.keyboard.sendCharacter(text),
    };
    this.mouse = { click: (x, y) => page.mouse.click(x, y) };
    this.touchscreen = { tap: (x, y) => page.touchscreen.tap(x, y) };
  }

  context() { return this.owner; }
  on(event, handler) { this.raw.on(event, handler); }
  goto(url) { return this.raw.goto(url); }
  reload() { return this.raw.reload(); }
  close() { return this.raw.close(); }
  evaluate(fn, arg) { return this.raw.evaluate(fn, arg); }
  addInitScript(fn) { return this.raw.evaluateOnNewDocument(fn); }
  waitForFunction(fn, arg, { timeout = 30000, polling = 'raf' } = {}) {
    return this.raw.waitForFunction(fn, { timeout, polling }, arg);
  }
  waitForEvent(event) {
    if (event !== 'load') throw new Error(`no ${event} events in Firefox here`);
    return this.raw.waitForNavigation({ waitUntil: 'load' });
  }
  title() { return this.raw.title(); }
  waitForSelector(selector, options) { return this.raw.waitForSelector(selector, options); }
  click(selector) { return this.raw.click(selector); }
  focus(selector) { return this.raw.focus(selector); }
  $(selector) { return this.raw.$(selector); }
  $eval(selector, fn, arg) { return this.raw.$eval(selector, fn, arg); }
  $$eval(selector, fn, arg) { return this.raw.$$eval(selector, fn, arg); }
  textContent(selector) { return this.raw.$eval(selector, (element) => element.textContent); }
  getAttribute(selector, name) { return this.raw.$eval(selector, (element, n) => element.getAttribute(n), name); }
  isVisible(selector) {
    return this.raw.$eval(selector, (element) => element.checkVisibility()).catch(() => false);
  }
  async isHidden(selector) { return !(await this.isVisible(selector)); }
  setViewportSize({ width, height }) { return this.raw.setViewport({ width, height }); }
}

class FirefoxContext {
  constructor(context, { viewport = null } = {}, browser = null) {
    this.raw = context;
    this.viewport = viewport;
    this.browser = browser;  // a browser of this context's own, closed with it
  }

  async newPage() {
    const page = await this.raw.newPage();
    if (this.viewport) await page.setViewport(this.viewport);
    return new FirefoxPage(page, this);
  }

  close() { return this.browser ? this.browser.close() : this.raw.close(); }
}

class FirefoxBrowser {
  constructor(browser) { this.raw = browser; }
  async version() { return this.raw.version(); }
  async newContext(options = {}) { return new FirefoxContext(await this.raw.createBrowserContext(), options); }
  close() { return this.raw.close(); }
}

const launch = (options = {}) => puppeteer.launch({ browser: 'firefox', executablePath: firefoxPath, headless: true, ...options });

export async function launchFirefox() {
  return new FirefoxBrowser(await launch());
}

// A browser on a profile of its own in `dir`, as one context.
export async function launchFirefoxProfile(dir) {
  const browser = await launch({ userDataDir: dir });
  return new FirefoxContext(browser.defaultBrowserContext(), {}, browser);
}
