// Plays the show laid out in the page's "show" element, as the player plays
// it: one slide at a time, stepped by hand or, in automatic mode, after each
// slide's display time. A value a slide does not set (null) stays as the
// slide before left it.
"use strict";

(function () {
  const show = JSON.parse(document.getElementById("show").textContent);
  document.documentElement.lang = show.language;
  const slides = show.slides;
  const [screenWidth, screenHeight] = show.screen;
  const viewport = document.getElementById("viewport");
  const stage = document.getElementById("stage");
  const number = document.getElementById("number");
  const black = document.getElementById("black");

  const numberShownFor = 1500;
  const swipeDistance = 50;

  // What carries over from one slide to the next.
  const carried = {
    page: "#000000",
    picture: null,
    box: [0, 0, 0, 0],
    caption: {
      color: "#ffffff",
      fonts: '"Arial", "Liberation Sans", Arimo, sans-serif',
      size: 14.25,
      bold: true,
      italic: false,
      underline: false,
      left: 0,
      top: 0,
    },
  };

  let index = -1; // the slide on view; slides.length is the end
  let automatic = false;
  let interval = 0;
  let countdown = null;
  let current = null; // the layer on view
  let running = []; // animations of the transition under way
  let numberTimer = null;
  let music = null;
  let musicStarted = false;
  let fade = null;

  stage.style.width = screenWidth + "px";
  stage.style.height = screenHeight + "px";

  function fit() {
    const scale = Math.min(window.innerWidth / screenWidth, window.innerHeight / screenHeight);
    const left = (window.innerWidth - screenWidth * scale) / 2;
    const top = (window.innerHeight - screenHeight * scale) / 2;
    stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
  }

  function fileUrl(name) {
    return encodeURIComponent(name);
  }

  function layer(className) {
    const element = document.createElement("div");
    element.className = className;
    stage.appendChild(element);
    return element;
  }

  // The slide's page in a layer of its own; the caption is placed after
  // its font is applied, so the placement uses its size in the new font.
  // A thin outline that keeps the caption readable over any picture: dark
  // around a light caption, light around a dark one.
  function outline(color) {
    const rgb = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(color || "");
    const light = rgb
      ? (0.299 * parseInt(rgb[1], 16) + 0.587 * parseInt(rgb[2], 16) + 0.114 * parseInt(rgb[3], 16)) / 255 > 0.5
      : true;
    const shade = light ? "rgba(0, 0, 0, 0.67)" : "rgba(255, 255, 255, 0.67)";
    return ["-1px -1px 0", "1px -1px 0", "-1px 1px 0", "1px 1px 0", "0 0 3px"]
      .map((offset) => offset + " " + shade)
      .join(", ");
  }

  function compose(slide) {
    const element = layer("slide");
    if (slide.page !== null) carried.page = slide.page;
    element.style.backgroundColor = carried.page;

    if (slide.picture !== null) carried.picture = slide.picture;
    slide.box.forEach((value, i) => {
      if (value !== null) carried.box[i] = value;
    });
    const [left, top, width, height] = carried.box;
    if (slide.cells) {
      // Several pictures: each fills its cell, cut to the part shown.
      for (const cell of slide.cells) {
        const frame = document.createElement("div");
        frame.className = "cell";
        const [cellLeft, cellTop, cellWidth, cellHeight] = cell.box;
        Object.assign(frame.style, {
          left: cellLeft + "px",
          top: cellTop + "px",
          width: cellWidth + "px",
          height: cellHeight + "px",
        });
        if (cell.picture !== null) {
          const [cropLeft, cropTop, cropWidth, cropHeight] = cell.crop;
          const picture = document.createElement("img");
          picture.alt = "";
          picture.draggable = false;
          picture.src = fileUrl(cell.picture);
          const shownWidth = cellWidth / cropWidth;
          const shownHeight = cellHeight / cropHeight;
          Object.assign(picture.style, {
            left: -cropLeft * shownWidth + "px",
            top: -cropTop * shownHeight + "px",
            width: shownWidth + "px",
            height: shownHeight + "px",
          });
          frame.appendChild(picture);
        }
        element.appendChild(frame);
      }
    } else if (carried.picture !== null) {
      const picture = document.createElement("img");
      picture.alt = "";
      picture.draggable = false;
      picture.src = fileUrl(carried.picture);
      Object.assign(picture.style, {
        left: left + "px",
        top: top + "px",
        width: Math.max(0, width) + "px",
        height: Math.max(0, height) + "px",
      });
      if (slide.motion) element.appendChild(moving(picture, slide.motion, left, top, width, height));
      else element.appendChild(picture);
    }

    const given = slide.caption;
    const style = carried.caption;
    if (given.color !== null) style.color = given.color;
    if (given.fonts !== null) style.fonts = given.fonts;
    if (given.size !== null) style.size = given.size;
    style.bold = given.bold;
    style.italic = given.italic;
    style.underline = given.underline;

    const caption = document.createElement("div");
    caption.className = "caption";
    caption.textContent = given.text;
    Object.assign(caption.style, {
      color: style.color,
      fontFamily: style.fonts,
      fontSize: style.size + "pt",
      fontWeight: style.bold ? "700" : "400",
      fontStyle: style.italic ? "italic" : "normal",
      textDecoration: style.underline ? "underline" : "none",
    });
    caption.style.textShadow = outline(style.color);
    element.appendChild(caption);
    // A caption wider than the page wraps into lines as wide as the page.
    if (caption.offsetWidth > screenWidth) {
      caption.style.whiteSpace = "pre-wrap";
      caption.style.overflowWrap = "anywhere";
      caption.style.width = screenWidth + "px";
    }
    const w = caption.offsetWidth;
    const h = caption.offsetHeight;
    switch (given.place) {
      case "Unten":
        style.left = left + width / 2 - w / 2;
        style.top = top + height + 10;
        break;
      case "Oben":
        style.left = left + width / 2 - w / 2;
        style.top = top - h;
        break;
      case "Rechts":
        style.left = left + width + 30;
        style.top = top;
        break;
      case "Links":
        style.left = left - w - 30;
        style.top = top;
        break;
    }
    // Kept on the page, over the picture if it must; the show keeps the
    // place its word gives.
    const shownLeft = Math.min(Math.max(style.left, 0), Math.max(0, screenWidth - w));
    const shownTop = Math.min(Math.max(style.top, 0), Math.max(0, screenHeight - h));
    caption.style.left = shownLeft + "px";
    caption.style.top = shownTop + "px";
    enterCaption(caption, slide.captionEntrance, h);
    return element;
  }

  // The share of the way from the start frame to the end frame after a
  // share of the time, as the program eases it.
  function eased(easing, share) {
    const t = Math.min(Math.max(share, 0), 1);
    return easing === "linear" ? t : t * t * (3 - 2 * t);
  }

  // The transform that shows the part `frame` of the picture (the picture's
  // own 0 … 1 coordinates) in the whole of its place.
  function frameTransform(frame, width, height) {
    const [x, y, w, h] = frame;
    return `scale(${1 / w}, ${1 / h}) translate(${-x * width}px, ${-y * height}px)`;
  }

  // A moving picture: its place clips it, and the picture inside moves from
  // the start frame to the end frame over the slide's time on view, the
  // transition out of it included. The frames are worked out here at many
  // moments along the easing curve, so the browser only blends neighbours.
  const motionSteps = 60;
  function moving(picture, motion, left, top, width, height) {
    const place = document.createElement("div");
    place.className = "place";
    Object.assign(place.style, {
      left: left + "px",
      top: top + "px",
      width: Math.max(0, width) + "px",
      height: Math.max(0, height) + "px",
    });
    Object.assign(picture.style, { left: "0px", top: "0px", transformOrigin: "0 0" });
    const frameAt = (share) => {
      const e = eased(motion.easing, share);
      return motion.start.map((from, i) => from + (motion.end[i] - from) * e);
    };
    const keyframes = [];
    for (let i = 0; i <= motionSteps; i++)
      keyframes.push({ transform: frameTransform(frameAt(i / motionSteps), width, height) });
    // After its time the picture stands at the end frame.
    picture.style.transform = keyframes[motionSteps].transform;
    const animation = picture.animate(keyframes, { duration: Math.max(1, motion.ms), easing: "linear" });
    animation.id = "motion";
    place.appendChild(picture);
    return place;
  }

  // The caption comes on view over the slide's first 600 ms, placed where
  // its whole text stands.
  const captionEntranceMs = 600;
  function enterCaption(caption, entrance, height) {
    const timing = { duration: captionEntranceMs, fill: "backwards" };
    if (entrance === "fade") {
      caption.animate([{ opacity: 0 }, { opacity: 1 }], timing);
    } else if (entrance === "slideUp") {
      caption.animate(
        [
          { opacity: 0, transform: `translateY(${height}px)` },
          { opacity: 1, transform: "translateY(0)" },
        ],
        { ...timing, easing: "ease-out" },
      );
    } else if (entrance === "typewriter") {
      const text = caption.textContent;
      const start = performance.now();
      caption.textContent = "";
      const type = (now) => {
        const share = Math.min(1, (now - start) / captionEntranceMs);
        caption.textContent = text.slice(0, Math.floor(share * text.length));
        if (share < 1 && caption.isConnected) requestAnimationFrame(type);
      };
      requestAnimationFrame(type);
    }
  }

  function finishTransition() {
    const under = running;
    running = [];
    under.forEach((animation) => animation.finish());
  }

  // The program hands over how each transition animates the layer coming
  // in and the one going out; a kind it does not name is a cut.
  function play(incoming, outgoing, kind, time) {
    const timing = { duration: time, easing: "ease-in-out", fill: "none" };
    const animation = show.transitions[kind];
    const animations = [];
    if (!animation) return animations;
    if (animation.incoming.length) animations.push(incoming.animate(animation.incoming, timing));
    if (animation.outgoing.length) animations.push(outgoing.animate(animation.outgoing, timing));
    return animations;
  }

  // The window around the show's screen takes the page colour with it.
  function enter(element, kind, time, pageBefore, pageAfter) {
    finishTransition();
    const outgoing = current;
    current = element;
    document.body.style.backgroundColor = pageAfter;
    if (!outgoing || !show.transitions[kind] || time <= 0) {
      if (outgoing) outgoing.remove();
      return;
    }
    running = play(element, outgoing, kind, time);
    running.push(
      document.body.animate(
        [{ backgroundColor: pageBefore }, { backgroundColor: pageAfter }],
        { duration: time, easing: "ease-in-out" },
      ),
    );
    const done = Promise.all(running.map((animation) => animation.finished));
    done.then(
      () => outgoing.remove(),
      () => outgoing.remove(),
    );
  }

  function showNumber() {
    const mode = automatic ? "A" : "M";
    number.textContent =
      index < slides.length ? `${index + 1} / ${slides.length} \u00b7 ${mode}` : mode;
    number.classList.add("shown");
    clearTimeout(numberTimer);
    numberTimer = setTimeout(() => number.classList.remove("shown"), numberShownFor);
  }

  function restartCountdown() {
    clearTimeout(countdown);
    countdown = null;
    if (automatic && interval > 0 && index < slides.length)
      countdown = setTimeout(next, interval);
  }

  function showSlide(to) {
    if (to >= slides.length) {
      end();
      return;
    }
    index = to;
    const slide = slides[index];
    const pageBefore = document.body.style.backgroundColor || carried.page;
    const element = compose(slide);
    enter(element, slide.transition, slide.transitionMs, pageBefore, carried.page);
    if (automatic && slide.duration > 0) interval = slide.duration;
    document.body.dataset.slide = String(index + 1);
    if (musicStarted) startMusic(); // again after the end
    showNumber();
    restartCountdown();
  }

  // After the last slide, or on Esc: the show is over, the music fades.
  function end() {
    finishTransition();
    index = slides.length;
    clearTimeout(countdown);
    countdown = null;
    const element = layer("slide end");
    element.textContent = show.texts.end;
    enter(element, "cut", 0, "#000000", "#000000");
    document.body.dataset.slide = "end";
    fadeMusicOut();
  }

  function next() {
    if (index < slides.length) showSlide(index + 1);
  }

  function previous() {
    if (index >= slides.length) showSlide(slides.length - 1);
    else showSlide(Math.max(0, index - 1));
  }

  function toggleAutomatic() {
    automatic = !automatic;
    interval = automatic && index < slides.length ? slides[index].duration : 0;
    showNumber();
    restartCountdown();
  }

  // Browsers play sound only after the user has done something on the page,
  // so the music starts with the first key or click, from its beginning.
  function startMusic() {
    if (!music) return;
    musicStarted = true;
    clearInterval(fade);
    music.volume = 1;
    if (music.paused) music.play().catch(() => {});
  }

  // Over one second, when the show ends.
  function fadeMusicOut() {
    if (!music || music.paused) return;
    const steps = 20;
    let left = steps;
    clearInterval(fade);
    fade = setInterval(() => {
      left -= 1;
      music.volume = Math.max(0, left / steps);
      if (left <= 0) {
        clearInterval(fade);
        music.pause();
        music.currentTime = 0;
      }
    }, 1000 / steps);
  }

  const nextKeys = new Set(["ArrowRight", "ArrowDown", "PageDown", " ", "Enter", "n", "N"]);
  const previousKeys = new Set(["ArrowLeft", "ArrowUp", "PageUp", "Backspace", "p", "P"]);

  function onKey(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (index < slides.length && !musicStarted) startMusic();
    if (black.classList.contains("on")) {
      // Any key brings the slide back, and does nothing else.
      black.classList.remove("on");
      event.preventDefault();
      return;
    }
    const key = event.key;
    if (nextKeys.has(key)) next();
    else if (previousKeys.has(key)) previous();
    else if (key === "Home") showSlide(0);
    else if (key === "End") showSlide(slides.length - 1);
    else if (key === "b" || key === "B" || key === ".") black.classList.add("on");
    else if (key === "a" || key === "A") toggleAutomatic();
    else if (key === "Escape") end();
    else return;
    event.preventDefault();
  }

  // A click or tap on the right half steps forward, on the left half back;
  // a swipe to the left steps forward. The right mouse button steps forward
  // as in the player.
  let pressed = null;
  function onPointerDown(event) {
    pressed = { x: event.clientX, y: event.clientY, button: event.button };
  }
  function onPointerUp(event) {
    if (!pressed) return;
    const start = pressed;
    pressed = null;
    if (index < slides.length && !musicStarted) startMusic();
    if (black.classList.contains("on")) {
      black.classList.remove("on");
      return;
    }
    const dx = event.clientX - start.x;
    const dy = event.clientY - start.y;
    if (Math.abs(dx) >= swipeDistance && Math.abs(dx) > Math.abs(dy)) {
      if (dx < 0) next();
      else previous();
    } else if (start.button === 2 || event.clientX >= window.innerWidth / 2) {
      next();
    } else {
      previous();
    }
  }

  if (show.music) {
    music = new Audio(fileUrl(show.music));
    music.id = "music";
    music.loop = true;
    music.preload = "auto";
    document.body.appendChild(music);
  }

  window.addEventListener("resize", fit);
  window.addEventListener("keydown", onKey);
  window.addEventListener("pointerdown", onPointerDown);
  window.addEventListener("pointerup", onPointerUp);
  window.addEventListener("contextmenu", (event) => event.preventDefault());
  fit();
  showSlide(0);
})();
