// The page around the show: its address parameters, the setup form, the
// keys, fullscreen, and the hooks the tests read (document.body.dataset).
//   index.html?start=MS   begin at MS milliseconds
//   &nomusic              no form, no sound: the show starts at once
//   &pause                hold the first frame (as P does)
//   ?soundtest=SECONDS&reference=FILE.wav
//                         render the music's first seconds as the page plays
//                         them and compare them with a WAV file
'use strict';
const params = new URLSearchParams(location.search);
const canvas = document.getElementById('canvas');
const statusLine = document.getElementById('status');
const info = document.body.dataset;

// Key codes as the program numbers them: Escape, Space, Left, Right, Shift, P.
const keyNames = {Escape: 0, Space: 1, ArrowLeft: 2, ArrowRight: 3, ShiftLeft: 4, ShiftRight: 4, KeyP: 5};
const keys = {down: new Array(6).fill(false), latched: new Array(6).fill(false), pressed: new Array(6).fill(0)};

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else canvas.requestFullscreen().catch(() => {});
}

window.addEventListener('keydown', (event) => {
  if (event.code === 'F11' || (event.altKey && event.code === 'Enter')) {
    event.preventDefault();
    toggleFullscreen();
    return;
  }
  const key = keyNames[event.code];
  if (key === undefined || canvas.style.display !== 'block') return;
  event.preventDefault();
  if (!event.repeat) keys.pressed[key] += 1;
  keys.down[key] = true;
  keys.latched[key] = true;
});
window.addEventListener('keyup', (event) => {
  const key = keyNames[event.code];
  if (key !== undefined) keys.down[key] = false;
});

function showCanvas() {
  document.getElementById('setup').hidden = true;
  canvas.style.display = 'block';
  canvas.focus();
}

var Module = {
  canvas: canvas,
  noInitialRun: params.has('soundtest'),
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  nolvPage: {
    startMs: parseInt(params.get('start') || '0', 10) || 0,
    noMusic: params.has('nomusic'),
    pause: params.has('pause'),
    quit: false,
    frameCount: 0,
    // Resolves with the choices once Run is pressed; the press is the
    // gesture that lets the page make its audio context.
    runForm(width, height, fullscreen, music) {
      const form = document.getElementById('setup-form');
      form.elements.size.value = `${width}x${height}`;
      form.elements.fullscreen.checked = !!fullscreen;
      form.elements.music.checked = !!music;
      document.getElementById('setup').hidden = false;
      statusLine.textContent = '';
      return new Promise((resolve) => {
        document.getElementById('quit').onclick = () => {
          document.getElementById('setup').hidden = true;
          resolve(1 << 26);
        };
        form.onsubmit = (event) => {
          event.preventDefault();
          const [w, h] = form.elements.size.value.split('x').map(Number);
          const full = form.elements.fullscreen.checked, sound = form.elements.music.checked;
          if (sound && !Module.nolvAudio) {
            try { Module.nolvAudio = new AudioContext({sampleRate: 44100}); } catch (e) { console.error(e); }
          }
          showCanvas();
          if (full) canvas.requestFullscreen().catch(() => {});
          resolve(w | (h << 12) | (full ? 1 << 24 : 0) | (sound ? 1 << 25 : 0));
        };
      });
    },
    readKey(key, pressedOnly) {
      if (key === 5 && Module.nolvPage.pause) {  // &pause: P pressed before the first frame
        Module.nolvPage.pause = false;
        return 1;
      }
      if (pressedOnly) {
        const pressed = keys.pressed[key] > 0;
        keys.pressed[key] = 0;
        return pressed ? 1 : 0;
      }
      const down = keys.down[key] || keys.latched[key];
      keys.latched[key] = false;
      return down ? 1 : 0;
    },
    firstFrame() {
      info.firstFrameMs = performance.now().toFixed(0);
      info.ready = '1';
      statusLine.textContent = '';
    },
    report(message) {
      console.error(message);
      statusLine.textContent = message;
      info.error = message;
    },
    ended() {
      if (document.fullscreenElement) document.exitFullscreen();
      canvas.style.display = 'none';
      if (!info.error) statusLine.textContent = info.ready ? 'The show has ended.' : 'Quit.';
      info.ended = '1';
    },
  },
  onRuntimeInitialized() {
    if (Module.nolvPage.noMusic) showCanvas();
    if (params.has('soundtest')) soundTest();
  },
};

// The first SECONDS of the music as the page's device plays them, against
// the reference WAV (16-bit stereo, 44100 Hz): the share of samples within
// one step of the 16-bit scale, written to document.body.dataset.
async function soundTest() {
  const seconds = parseFloat(params.get('soundtest')) || 30;
  const frames = Math.round(seconds * 44100);
  const started = performance.now();
  const pointer = Module._nolv_render_offline(frames);
  info.renderMs = (performance.now() - started).toFixed(0);
  if (!pointer) { info.soundResult = 'no song'; return; }
  const ours = HEAP16.subarray(pointer >> 1, (pointer >> 1) + frames * 2);
  const wav = new DataView(await (await fetch(params.get('reference') || 'reference.wav')).arrayBuffer());
  let offset = 12;
  while (offset + 8 <= wav.byteLength && wav.getUint32(offset, true) !== 0x61746164) {  // "data"
    offset += 8 + wav.getUint32(offset + 4, true);
  }
  offset += 8;
  const count = Math.min(frames * 2, (wav.byteLength - offset) >> 1);
  let close = 0, exact = 0, worst = 0;
  for (let i = 0; i < count; ++i) {
    const d = Math.abs(ours[i] - wav.getInt16(offset + 2 * i, true));
    if (d === 0) exact++;
    if (d <= 1) close++;
    if (d > worst) worst = d;
  }
  Module._free(pointer);
  info.soundResult = JSON.stringify({samples: count, exact: exact, within_one: close, worst: worst});
}
