// Plays a moving slide of an exported show in the system's Chromium and
// compares what the page shows with the frames the program's own motion
// gives at the same moments.
//
//   node web_motion_test.mjs PATH/TO/web_motion_fixture
//
// The fixture writes the page and prints the frames to expect (the picture's
// own 0 … 1 coordinates) at moments of the moving slide's time.

import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import assert from "node:assert/strict";
import { decodePng, launchChromium } from "./browser.mjs";

const fixture = process.argv[2];
if (!fixture) {
  console.error("Aufruf: node web_motion_test.mjs web_motion_fixture");
  process.exit(2);
}

function assertFrame(shown, expected, tolerance, what) {
  const close = shown.every((value, i) => Math.abs(value - expected[i]) <= tolerance);
  assert.ok(close, `${what}: ${shown.map((v) => v.toFixed(4))} is not ${expected}`);
}

// The part of the picture its place shows, from where the page lays out the
// picture (its transform included) against the place that clips it.
async function laidOutFrame(page, layer) {
  return page.evaluate((layer) => {
    const slides = document.querySelectorAll("#stage .slide");
    const place = slides[layer].querySelector(".place").getBoundingClientRect();
    const picture = slides[layer].querySelector(".place img").getBoundingClientRect();
    return [
      (place.left - picture.left) / picture.width,
      (place.top - picture.top) / picture.height,
      place.width / picture.width,
      place.height / picture.height,
    ];
  }, layer);
}

const root = mkdtempSync(path.join(tmpdir(), "kormel-web-motion-"));
let browser;
try {
  const show = JSON.parse(execFileSync(fixture, [root], { encoding: "utf8" }));
  const [screenWidth, screenHeight] = show.screen;
  const [left, top, width, height] = show.place;

  browser = await launchChromium();
  // The window is the show's screen: one page pixel is one window pixel.
  const page = await browser.newPage({ viewport: { width: screenWidth, height: screenHeight } });
  const problems = [];
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));

  await page.goto(pathToFileURL(show.folder).href + "/index.html");
  await page.waitForFunction(() => document.body.dataset.slide === "1");
  await page.evaluate(() => Promise.all([...document.images].map((image) => image.decode())));

  // The picture moves over the slide's time and the fade out of it.
  const timing = await page.evaluate(() => {
    // Kept here: a finished animation is no longer among the element's.
    window.motion = document.querySelector(".place img").getAnimations()[0];
    window.motion.pause();
    return window.motion.effect.getTiming();
  });
  assert.equal(timing.duration, show.movingMs);

  for (const moment of show.moments) {
    await page.evaluate((ms) => {
      window.motion.currentTime = ms;
    }, moment.ms);
    assertFrame(await laidOutFrame(page, 0), moment.frame, 0.002, `frame at ${moment.ms} ms`);
  }

  // What the screen shows at the middle of the time: the picture's
  // colours say which part of it fills the place.
  const middle = show.moments[2];
  await page.evaluate((ms) => {
    window.motion.currentTime = ms;
  }, middle.ms);
  const at = decodePng(await page.screenshot());
  const near = 0.2;
  const far = 0.8;
  const place = (share) => {
    const [red, green] = at(Math.round(left + width * share), Math.round(top + height * share));
    return [red / 255, green / 255];
  };
  const [ax, ay] = place(near);
  const [bx, by] = place(far);
  const w = (bx - ax) / (far - near);
  const h = (by - ay) / (far - near);
  assertFrame([ax - near * w, ay - near * h, w, h], middle.frame, 0.02, "painted frame");

  // Stepped on, the slide left keeps moving while the next one fades in;
  // the still slide that comes in does not move.
  await page.evaluate(() => {
    window.motion.currentTime = 0;
    window.motion.play();
  });
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => document.body.dataset.slide === "2");
  const during = await page.evaluate(() => {
    const slides = document.querySelectorAll("#stage .slide");
    const leaving = slides[0].querySelector(".place img").getAnimations()[0];
    return {
      layers: slides.length,
      leaving: leaving.playState,
      entering: slides[1].querySelector(".place"),
    };
  });
  assert.equal(during.layers, 2, "both slides are on view during the fade");
  assert.equal(during.leaving, "running", "the slide left still moves");
  assert.equal(during.entering, null, "a still slide has no moving place");

  assert.deepEqual(problems, [], "console errors");
  console.log("web page motion: all checks passed");
} finally {
  if (browser) await browser.close();
  rmSync(root, { recursive: true, force: true });
}
