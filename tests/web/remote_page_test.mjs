// The phone remote's page in the system's Chromium, headless, as a phone's
// browser opens it: the code, the commands, the second phone, the flood.
//
//   node remote_page_test.mjs PATH/TO/remote_fixture
//
// The fixture serves a show of 40 slides on 127.0.0.1, prints "page URL",
// then a line for every change of the show: "slide N", "black 0|1", "ended".

import { spawn } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";
import assert from "node:assert/strict";
import { launchChromium } from "./browser.mjs";

const fixturePath = process.argv[2];
if (!fixturePath) {
  console.error("Aufruf: node remote_page_test.mjs remote_fixture");
  process.exit(2);
}

const fixture = spawn(fixturePath, [], { stdio: ["pipe", "pipe", "inherit"] });
const heard = [];
let pageUrl = null;
const lines = createInterface({ input: fixture.stdout });
const waiters = [];
lines.on("line", (line) => {
  if (line.startsWith("page ")) pageUrl = line.slice(5);
  else heard.push(line);
  for (const wake of waiters.splice(0)) wake();
});
async function until(what, test) {
  const deadline = Date.now() + 20000;
  while (!test()) {
    if (Date.now() > deadline) throw new Error("waited in vain for " + what + "; heard: " + heard.join(", "));
    await new Promise((resolve) => { waiters.push(resolve); setTimeout(resolve, 100); });
  }
}
const lastSlide = () => {
  const steps = heard.filter((line) => line.startsWith("slide "));
  return steps.length ? Number(steps[steps.length - 1].slice(6)) : 1;
};

let browser;
try {
  await until("the page's address", () => pageUrl !== null);
  const url = new URL(pageUrl);
  const code = url.pathname.split("/")[1];
  assert.match(code, /^[0-9a-f]{32}$/);

  browser = await launchChromium();
  const phone = await browser.newPage({ viewport: { width: 390, height: 800 }, hasTouch: true });

  // Without the code, or with another one, nothing but an empty 404.
  const wrongCode = code.slice(0, 31) + (code[31] === "0" ? "1" : "0");
  for (const path of ["/", "/" + wrongCode + "/", "/" + code.slice(0, 16) + "/", "/" + wrongCode + "/slide/1"]) {
    const answer = await phone.request.get(url.origin + path);
    assert.equal(answer.status(), 404, path);
    assert.equal((await answer.body()).length, 0, path);
  }
  // A page under a wrong code cannot open the socket either.
  await phone.goto("about:blank");
  const stranger = await phone.evaluate(async (address) => new Promise((resolve) => {
    const socket = new WebSocket(address);
    socket.onmessage = () => resolve("answered");
    socket.onclose = () => resolve("closed");
  }), "ws://" + url.host + "/" + wrongCode + "/ws");
  assert.equal(stranger, "closed");

  // The right code: the page, its pictures, and every command.
  const problems = [];
  phone.on("console", (message) => { if (message.type() === "error") problems.push(message.text()); });
  phone.on("pageerror", (error) => problems.push(String(error)));
  const requests = [];
  phone.on("request", (request) => requests.push(request.url()));
  const answer = await phone.goto(pageUrl);
  assert.equal(answer.status(), 200);
  await phone.waitForSelector('body[data-slide="1"]', { state: "attached", timeout: 5000 }).catch((error) => {
    throw new Error(error.message + "\n" + problems.join("\n"));
  });
  assert.equal(await phone.textContent("#notes"), "Begrüßung <b>&</b> Dank");
  assert.equal(await phone.textContent("#next"), "Weiter");
  await phone.click("#next");
  await phone.waitForSelector('body[data-slide="2"]');
  await until("slide 2", () => heard.includes("slide 2"));
  // A swipe to the left is "Weiter".
  await phone.evaluate(() => {
    const touch = (type, x) => {
      const t = new Touch({ identifier: 1, target: document.body, clientX: x, clientY: 300 });
      document.dispatchEvent(new TouchEvent(type, { changedTouches: [t], bubbles: true }));
    };
    touch("touchstart", 300);
    touch("touchend", 100);
  });
  await phone.waitForSelector('body[data-slide="3"]');
  await phone.click("#previous");
  await phone.waitForSelector('body[data-slide="2"]');
  await phone.click("#black");
  await until("black", () => heard.includes("black 1"));
  await phone.waitForSelector('body[data-black="1"]');
  await phone.click("#black");
  await until("black off", () => heard.includes("black 0"));
  // The pictures of the slide on view and the next one come from the server.
  await phone.waitForFunction(() => document.getElementById("current").complete &&
    document.getElementById("current").naturalWidth > 0 && document.getElementById("nextPicture").naturalWidth > 0);
  for (const asked of requests)
    assert.ok(asked.startsWith(url.origin + "/" + code + "/"), "asked elsewhere: " + asked);

  // Messages that are no command change nothing; the page stays connected.
  const before = lastSlide();
  const heardBefore = heard.length;
  await phone.evaluate(() => {
    for (const text of ["NEXT", " next", '{"command":"next"}', "next\n", "", "jump 30"]) socket.send(text);
    socket.send(new Uint8Array([110, 101, 120, 116]));
    socket.send("black");
  });
  await until("black after the malformed messages", () => heard.length > heardBefore);
  assert.deepEqual(heard.slice(heardBefore), ["black 1"]);
  assert.equal(lastSlide(), before);
  // Seven commands within a moment used up the burst the rate allows.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await phone.click("#black");
  await until("black off again", () => heard.filter((l) => l === "black 0").length === 2);

  // A second phone with the code is turned away while the first is there.
  const second = await browser.newPage();
  await second.goto(pageUrl);
  await second.waitForSelector('body[data-refused="1"]');
  await second.click("#next", { force: true });
  assert.equal(lastSlide(), before);

  // A flood of commands steps only as far as the rate allows.
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await phone.evaluate(() => { for (let i = 0; i < 300; ++i) socket.send("next"); });
  await until("the flood's first steps", () => lastSlide() > before);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const flooded = lastSlide() - before;
  assert.ok(flooded >= 1 && flooded < 15, "the flood stepped " + flooded + " slides");
  assert.ok(!heard.includes("ended"));

  await phone.click("#end");
  await until("the end", () => heard.includes("ended"));
  await phone.waitForSelector('body[data-ended="1"]');
  console.log("Die Fernbedienung im Browser: alles wie erwartet.");
} finally {
  if (browser) await browser.close();
  fixture.stdin.end();
  await Promise.race([once(fixture, "exit"), new Promise((resolve) => setTimeout(resolve, 3000))]);
  fixture.kill();
}
