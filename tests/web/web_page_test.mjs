// Plays an exported show in the system's Chromium, headless, opened from its
// folder as a user would open it, and checks what the page shows.
//
//   node web_page_test.mjs PATH/TO/web_page_fixture
//
// The fixture writes a 1024 × 768 show of three slides: a red page with a
// blue picture at 100, 50 (400 × 300) and the caption "Am See" below it; a
// green page with a yellow picture at 400, 400 (300 × 150), a caption that
// holds markup above it, 600 ms, cross-fade; a blue page, 500 ms, push.

import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import assert from "node:assert/strict";
import { decodePng, launchChromium } from "./browser.mjs";

const fixture = process.argv[2];
if (!fixture) {
  console.error("Aufruf: node web_page_test.mjs web_page_fixture");
  process.exit(2);
}

// The window is wider than the show's screen: the page scales it to the
// height and centres it.
const windowSize = { width: 1280, height: 720 };
const screen = { width: 1024, height: 768 };
const scale = Math.min(windowSize.width / screen.width, windowSize.height / screen.height);
const offset = {
  x: (windowSize.width - screen.width * scale) / 2,
  y: (windowSize.height - screen.height * scale) / 2,
};

// A point of the show's screen in window pixels.
function onWindow(x, y) {
  return [Math.round(offset.x + x * scale), Math.round(offset.y + y * scale)];
}

function assertColour(actual, expected, what) {
  const close = actual.every((value, i) => Math.abs(value - expected[i]) <= 12);
  assert.ok(close, `${what}: ${actual} is not ${expected}`);
}

async function settled(page) {
  await page.waitForFunction(() => document.getAnimations().length === 0);
}

async function pixels(page) {
  return decodePng(await page.screenshot());
}

const root = mkdtempSync(path.join(tmpdir(), "kormel-web-"));
let browser;
try {
  const folder = execFileSync(fixture, [root], { encoding: "utf8" }).trim();
  const folderUrl = pathToFileURL(folder).href + "/";

  browser = await launchChromium();
  const page = await browser.newPage({ viewport: windowSize });

  const problems = [];
  const requests = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("request", (request) => requests.push(request.url()));
  page.on("requestfailed", (request) => problems.push(`failed: ${request.url()}`));

  await page.goto(folderUrl + "index.html");
  await page.waitForFunction(() => document.body.dataset.slide === "1");
  await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode())));
  await settled(page);

  // Slide 1: red page, blue picture, the caption centred 10 pixels below.
  let at = await pixels(page);
  assertColour(at(...onWindow(20, 20)), [255, 0, 0], "slide 1 page");
  assertColour(at(...onWindow(300, 200)), [0, 0, 255], "slide 1 picture");
  assertColour(at(5, 5), [255, 0, 0], "window beside the screen takes the page colour");
  let caption = await page.evaluate(() => {
    const element = document.querySelector("#stage .slide:last-child .caption");
    return {
      text: element.textContent,
      left: element.offsetLeft,
      top: element.offsetTop,
      width: element.offsetWidth,
      colour: getComputedStyle(element).color,
      family: getComputedStyle(element).fontFamily,
      weight: getComputedStyle(element).fontWeight,
      shadow: getComputedStyle(element).textShadow,
    };
  });
  assert.equal(caption.text, "Am See");
  // A white caption has a dark outline, so it reads over a light picture.
  assert.ok(caption.shadow.includes("rgba(0, 0, 0, 0.67)"), caption.shadow);
  assert.ok(caption.width > 0, "the caption has a width");
  assert.ok(Math.abs(caption.left - (100 + 400 / 2 - caption.width / 2)) < 1, "caption centred");
  assert.equal(caption.top, 50 + 300 + 10);
  assert.equal(caption.colour, "rgb(255, 255, 255)");
  assert.ok(caption.family.startsWith('Arial, "Liberation Sans"'), caption.family);
  assert.equal(caption.weight, "700");

  // The music waits for the first key, then plays in a loop.
  const music = () =>
    page.evaluate(() => {
      const audio = document.getElementById("music");
      return { paused: audio.paused, loop: audio.loop, error: audio.error && audio.error.code };
    });
  assert.equal((await music()).paused, true, "no music before the first key");

  // Right: slide 2 fades in; its caption is text, its markup never runs.
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => document.body.dataset.slide === "2");
  await page.waitForFunction(() => !document.getElementById("music").paused);
  assert.deepEqual(await music(), { paused: false, loop: true, error: null });
  await settled(page);
  at = await pixels(page);
  assertColour(at(...onWindow(20, 20)), [0, 255, 0], "slide 2 page");
  assertColour(at(...onWindow(550, 475)), [255, 255, 0], "slide 2 picture");
  caption = await page.evaluate(() => {
    const element = document.querySelector("#stage .slide:last-child .caption");
    return {
      text: element.textContent,
      children: element.children.length,
      top: element.offsetTop,
      height: element.offsetHeight,
      hacked: window.kormelHacked,
      slides: document.querySelectorAll("#stage .slide").length,
    };
  });
  assert.equal(caption.text, "<script>window.kormelHacked = 1</script><b>fett</b>");
  assert.equal(caption.children, 0, "no element made from a caption");
  assert.equal(caption.hacked, undefined, "no script from a caption");
  assert.equal(caption.top + caption.height, 400, "caption stands on the picture");
  assert.equal(caption.slides, 1, "the slide before is gone after the transition");

  // Black screen, and any key brings the slide back without stepping.
  await page.keyboard.press("b");
  at = await pixels(page);
  assertColour(at(...onWindow(550, 475)), [0, 0, 0], "black screen");
  await page.keyboard.press("x");
  at = await pixels(page);
  assertColour(at(...onWindow(550, 475)), [255, 255, 0], "slide back after the black screen");
  assert.equal(await page.evaluate(() => document.body.dataset.slide), "2");

  // Home, End, Left.
  await page.keyboard.press("End");
  await page.waitForFunction(() => document.body.dataset.slide === "3");
  await page.keyboard.press("Home");
  await page.waitForFunction(() => document.body.dataset.slide === "1");
  await page.keyboard.press("ArrowLeft");
  await page.waitForFunction(() => document.body.dataset.slide === "1");

  // A click on the right half steps forward, a swipe to the right back,
  // a swipe to the left forward again.
  await page.mouse.click(windowSize.width * 0.75, windowSize.height / 2);
  await page.waitForFunction(() => document.body.dataset.slide === "2");
  const swipe = async (fromX, toX) => {
    await page.mouse.move(fromX, 360);
    await page.mouse.down();
    await page.mouse.move(toX, 370, { steps: 5 });
    await page.mouse.up();
  };
  await swipe(300, 900);
  await page.waitForFunction(() => document.body.dataset.slide === "1");
  await swipe(900, 300);
  await page.waitForFunction(() => document.body.dataset.slide === "2");

  // Automatic: slide 2 stays its 600 ms, slide 3 its 500 ms, then the show ends.
  await page.keyboard.press("a");
  await page.waitForFunction(() => document.body.dataset.slide === "3", null, { timeout: 10000 });
  await settled(page);
  at = await pixels(page);
  assertColour(at(...onWindow(20, 20)), [0, 0, 255], "slide 3 page");
  await page.waitForFunction(() => document.body.dataset.slide === "end", null, {
    timeout: 10000,
  });
  // At the end the music fades out and stops.
  await page.waitForFunction(() => document.getElementById("music").paused, null, {
    timeout: 10000,
  });

  const outside = requests.filter((url) => !url.startsWith(folderUrl));
  assert.deepEqual(outside, [], "requests outside the folder");
  assert.ok(
    requests.some((url) => url.endsWith("/musik.wav")),
    "the music is played from the folder",
  );
  assert.deepEqual(problems, [], "console errors and failed requests");
  console.log("web page plays: all checks passed");
} finally {
  if (browser) await browser.close();
  rmSync(root, { recursive: true, force: true });
}
