  // Quiz questions
  const named = PFX.filter(p => p[1] !== "");
  const pairs = [
    ["2.5", "k", "", "g"], ["350", "m", "", "L"], ["0.045", "", "m", "g"], ["1.2", "", "c", "m"],
    ["6.0", "n", "", "m"], ["25", "µ", "m", "L"], ["4.2", "M", "k", "J"], ["150", "p", "n", "m"],
    ["3.0", "", "k", "m"], ["0.50", "d", "m", "m"], ["8.0", "G", "M", "Hz"]
  ];
  const T = [
    ["1 cm³", "1 mL", ["10⁻³ L"]], ["1 dm³", "1 L", ["1000 cm³"]], ["1 m³", "1000 L", []],
    ["1 m²", "10⁴ cm²", []], ["1 mL", "10⁻³ L", ["1 cm³"]], ["1 kg", "10³ g", []],
    ["1 nm", "10 Å", []], ["1 pm", "10⁻² Å", []]
  ];
  // A question's record: the seed's texts (q, o, a, why), which the page compares and MP gives; its
  // makers (MAKE) write it in the language shown.
  const MAKE = new WeakMap();
  const record = (words, answer, wrong) => {
    const rec = {};
    MAKE.set(rec, { words, opts: shuf([answer, ...wrong]), answer });
    reword(rec);
    return rec;
  };
  const reword = rec => {
    const { words, opts, answer } = MAKE.get(rec);
    as("glyph", () => {
      [rec.q, rec.why] = words().map(String);
      rec.o = opts.map(o => String(o()));
      rec.a = String(answer());
      return "";
    });
  };
  const worded = rec => MAKE.get(rec).words().map(String);
  const option = (rec, k) => String(MAKE.get(rec).opts[k]());
  const right = rec => String(MAKE.get(rec).answer());
  const name = p => L.pfx[PFX.indexOf(p)];
  const q1 = () => {
    const p = rnd(named);
    const wrong = shuf(named.filter(r => r !== p).map(r => () => pow(r[2]))).slice(0, 3);
    const why = () => (L.w1 ? L.w1(name(p), pow(p[2]), lettered(symbolOf(p[1]))) : `${name(p)} ${sign("=")} ${pow(p[2])}`);
    return record(() => [L.q1(name(p), lettered(symbolOf(p[1]))), `${why()}${L.stop}`], () => pow(p[2]), wrong);
  };
  const q2 = () => {
    const p = rnd(named);
    const wrong = shuf(named.filter(r => r !== p).map(r => () => lettered(symbolOf(r[1])))).slice(0, 3);
    return record(() => [L.q2(name(p)),
      `${L.w2(name(p), lettered(symbolOf(p[1])))}${p[1] === "µ" ? text(L.mu) : ""}${L.stop}${/[mM]/.test(p[1]) ? text(L.caseM) : ""}`], () => lettered(symbolOf(p[1])), wrong);
  };
  const sfc = v => Math.max(1, v.replace("-", "").replace(".", "").replace(/^0+/, "").length);
  const fsfParts = (x, n) => {
    const e = Math.floor(Math.log10(Math.abs(x)) + 1e-12);
    // A whole number ending in 0 would hide its figures ("50" for two): the scientific form.
    if (e >= n || e < -4 || (e === n - 1 && x.toFixed(0).endsWith("0"))) return parts("", (x / p10(e)).toFixed(n - 1), e);
    return parts("", x.toFixed(Math.max(0, n - 1 - e)));
  };
  const fsf = (x, n) => english(fsfParts(x, n));
  const q3 = () => {
    const [v, f, t, b] = rnd(pairs);
    const n = sfc(v), x = Number(v);
    const ef = PFX.find(p => p[1] === f)[2], et = PFX.find(p => p[1] === t)[2], d = ef - et;
    // Options by the power of ten they shift the value by: the answer, the reverse direction's, two
    // near misses.
    const near = shuf([1, 2, 3, -1, -2, -3].map(k => d + k)), seen = new Set();
    const opts = [d, et - ef, ...near].filter(k => !seen.has(fsf(x * p10(k), n)) && seen.add(fsf(x * p10(k), n))).slice(0, 4)
      .map(k => () => number(fsfParts(x * p10(k), n)));
    // Each prefix's factor that says something (no "1 L = 1 L"), the power.
    const factor = (s, e) => formula(qty(written("1"), s, b), "=", qty(pow(e), "", b));
    // Elsewhere than in English the value shows its figures as the answer must: 350 as 3.50 × 10².
    const shown = () => (N.chars ? written(v) : number(fsfParts(x, n)));
    return record(() => {
      const fx = factor(f, ef), fy = factor(t, et);
      // (And its pieces, for a language that asks in words: "2.5 km は何 mm ですか。")
      return [L.q3(formula(qty(shown(), f, b), "=", "?", " ", unit(t, b, 1, N.blank?.[2])), qty(shown(), f, b), unit(t, b)),
        L.w3({ x: fx, y: fy, facts: [f && fx, t && fy].filter(Boolean), p: pow(d), up: pow(Math.abs(d)), d: written(String(d)), n: whole(n) })];
    }, opts[0], opts.slice(1));
  };
  const q4 = () => {
    const [q, a, alsoTrue] = rnd(T);
    // Never the question's own quantity: "1 mL equals… 1 mL" is true.
    const pool = T.filter(r => r[1] !== a && !alsoTrue.includes(r[1]) && r[0] !== q && r[1] !== q).map(r => r[1]);
    // (A language's own sentence for it: "… होता है।")
    const why = () => (L.w4 ? L.w4(quantity(`${q} = ${a}`)) : `${quantity(`${q} = ${a}`)}${L.stop}`);
    return record(() => [L.q4(quantity(q)), why()], () => quantity(a),
      shuf(pool).slice(0, 3).map(o => () => quantity(o)));
  };

  // Quiz
  const QG = [q1, q2, q3, q4];
  // miss: questions missed; chose: the answers given; picked: the option on screen, or -1.
  let QZ = [], qi = 0, sc = 0, miss = [], chose = [], picked = -1;
  const moveFocus = (el, e) => el.focus({ preventScroll: e.detail > 0 });
  // To the question, its progress said, or to the score; the caret too, where Orca reads from.
  const progress = () => L.progress(whole(qi + 1), whole(QZ.length), whole(sc));
  const score = () => L.score(whole(sc), whole(QZ.length));
  const focusQ = e => {
    const body = $("#quizBody"), line = $(":scope > p", body);
    moveFocus($("h3", body), e);
    getSelection().collapse(line ? line.firstChild : body, 0);
    if (line) say(progress);
  };
  const begin = list => {
    QZ = list;
    qi = 0;
    sc = 0;
    miss = [];
    chose = [];
    picked = -1;
    const rev = $("#qRev");
    rev.classList.add("held");
    rev.innerHTML = `<h4>${L.missed}</h4><ol></ol>`;
    showQ();
  };
  const newQuiz = () => {
    const made = [];
    for (let k = 0; k < 12; k++) made.push(QG[k % 4]());
    begin(shuf(made));
  };
  const restart = e => {
    newQuiz();
    focusQ(e);
  };
  const reorder = o => {
    const n = shuf(o);
    return n.every((x, k) => x === o[k]) ? [...n.slice(1), n[0]] : n;
  };
  const retry = e => {
    begin(miss.map(rec => {
      const again = {}, make = MAKE.get(rec);
      MAKE.set(again, { ...make, opts: reorder(make.opts) });
      reword(again);
      return again;
    }));
    focusQ(e);
  };
  // The review under the score, then the retry.
  // (chosen: the option's place among the record's.)
  const missed = (rec, chosen) => {
    const [q, why] = worded(rec);
    return `<li><p class="rq">${q}</p><p class="badt">${L.yours}${option(rec, chosen)}</p>` +
      `<p class="okt">${L.rightIs}${right(rec)}</p><p class="muted">${why}</p></li>`;
  };
  const noteMiss = (rec, chosen) => {
    miss.push(rec);
    chose.push(chosen);
    $("#qRev ol").insertAdjacentHTML("beforeend", missed(rec, chosen));
  };
  const showReview = () => {
    const rev = $("#qRev"), n = miss.length;
    if (n === 0) rev.innerHTML = `<p class="okt">${L.allRight}</p>`;
    else {
      rev.insertAdjacentHTML("beforeend", `<button class="btn pri" id="qRetry">${L.retry(whole(n))}</button>`);
      $("#qRetry").addEventListener("click", retry);
    }
    rev.classList.remove("held");
  };
  const showQ = () => {
    const body = $("#quizBody");
    if (qi >= QZ.length) {
      body.innerHTML = `<h3 tabindex="-1">${score()}</h3>` +
        `<button class="btn pri" id="qAgain">${L.newQuiz}</button>`;
      $("#qAgain").addEventListener("click", restart);
      showReview();
      return;
    }
    const rec = QZ[qi];
    body.innerHTML = `<p class="muted">${progress()}</p>` +
      `<h3 class="qq" tabindex="-1">${worded(rec)[0]}</h3>` +
      `<div class="qopts">${rec.o.map((o, k) => `<button class="qo">${option(rec, k)}</button>`).join("")}</div>` +
      '<div class="qfb"></div>';
    $$(".qo", body).forEach((btn, k) => {
      btn.addEventListener("click", e => {
        picked = k;
        if (rec.o[k] === rec.a) sc++;
        else noteMiss(rec, k);
        judged();
        say(verdict);
        moveFocus($(".qfb .btn", body), e);
      });
    });
  };
  const verdict = () => {
    const rec = QZ[qi], ok = rec.o[picked] === rec.a;
    return `<b>${ok ? L.right : L.wrong}</b>${stop()}${worded(rec)[1]}`;
  };
  const judged = () => {
    const body = $("#quizBody"), rec = QZ[qi], ok = rec.o[picked] === rec.a;
    $$(".qo", body).forEach((b, k) => {
      b.disabled = true;
      if (rec.o[k] === rec.a) b.classList.add("ok");
      else if (k === picked) b.classList.add("bad");
    });
    $(".qfb", body).innerHTML = `<p class="${ok ? "okt" : "badt"}">${verdict()}</p>` +
      `<button class="btn pri">${qi + 1 < QZ.length ? L.next : L.see}</button>`;
    $(".qfb .btn", body).addEventListener("click", e => {
      qi++;
      picked = -1;
      showQ();
      focusQ(e);
    });
  };

