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
  // A question's record; its words kept to write them again in another language.
  const WORDS = new WeakMap();
  const record = (words, a, wrong) => {
    const [q, why] = words(), rec = { q, o: shuf([a, ...wrong]), a, why };
    WORDS.set(rec, words);
    return rec;
  };
  const reword = rec => {
    [rec.q, rec.why] = WORDS.get(rec)();
  };
  const name = p => L.pfx[PFX.indexOf(p)];
  const q1 = () => {
    const p = rnd(named);
    const wrong = shuf(named.filter(r => r !== p).map(r => pw(r[2]))).slice(0, 3);
    return record(() => [L.q1(name(p), p[1]), `${L.w1(name(p), pw(p[2]), p[1])}${L.stop}`], pw(p[2]), wrong);
  };
  const q2 = () => {
    const p = rnd(named);
    const wrong = shuf(named.filter(r => r !== p).map(r => r[1])).slice(0, 3);
    return record(() => [L.q2(name(p)),
      `${L.w2(name(p), p[1])}${p[1] === "µ" ? L.mu : ""}${L.stop}${/[mM]/.test(p[1]) ? L.caseM : ""}`], p[1], wrong);
  };
  const sfc = v => Math.max(1, v.replace("-", "").replace(".", "").replace(/^0+/, "").length);
  const fsf = (x, n) => {
    const e = Math.floor(Math.log10(Math.abs(x)) + 1e-12);
    // toFixed rounds the exact value.
    // A whole number ending in 0 would not show its figures ("50" for two): the scientific form.
    if (e >= n || e < -4 || (e === n - 1 && x.toFixed(0).endsWith("0"))) return `${(x / p10(e)).toFixed(n - 1)} × 10<sup>${e}</sup>`;
    return x.toFixed(Math.max(0, n - 1 - e));
  };
  const q3 = () => {
    const [v, f, t, b] = rnd(pairs);
    const n = sfc(v), x = Number(v);
    const ef = PFX.find(p => p[1] === f)[2], et = PFX.find(p => p[1] === t)[2], d = ef - et;
    const ans = fsf(x * p10(d), n);
    const near = shuf([1, 2, 3, -1, -2, -3].map(k => fsf(x * p10(d + k), n)));
    const opts = [...new Set([ans, fsf(x * p10(et - ef), n), ...near])].slice(0, 4);
    // Each prefix's factor that says something (no "1 L = 1 L"), the power.
    const fx = `1 ${f}${b} = ${pw(ef)} ${b}`, fy = `1 ${t}${b} = ${pw(et)} ${b}`;
    // Elsewhere than in English the value shows its figures as the answer must: 350 as 3.50 × 10².
    const shown = () => (L === TEXTS.en ? v : fsf(x, n));
    return record(() => [L.q3(`${shown()} ${f}${b}`, `${t}${b}`), L.w3({ x: fx, y: fy, facts: [f && fx, t && fy].filter(Boolean),
      p: pw(d), up: pw(Math.abs(d)), d, n })], ans, opts.slice(1));
  };
  const q4 = () => {
    const [q, a, alsoTrue] = rnd(T);
    // Never the question's own quantity: "1 mL equals… 1 mL" is true.
    const pool = T.filter(r => r[1] !== a && !alsoTrue.includes(r[1]) && r[0] !== q && r[1] !== q).map(r => r[1]);
    return record(() => [L.q4(q), `${q} = ${a}${L.stop}`], a, shuf(pool).slice(0, 3));
  };

  // Quiz
  const QG = [q1, q2, q3, q4];
  // miss: questions missed; chose: the answers given; picked: the option on screen, or -1.
  let QZ = [], qi = 0, sc = 0, miss = [], chose = [], picked = -1;
  // Focus moves on; after a pointer click without scrolling or a ring.
  const moveFocus = (el, e) => el.focus({ preventScroll: e.detail > 0 });
  // To the question, its progress said, or to the score; the caret too, where Orca reads from.
  const focusQ = e => {
    const body = $("#quizBody"), line = $(":scope > p", body);
    moveFocus($("h3", body), e);
    getSelection().collapse(line ? line.firstChild : body, 0);
    if (line) say(line.innerHTML);
  };
  // A quiz of these questions, its review held back until the score.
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
  // New quiz, from the title row or the score screen.
  const restart = e => {
    newQuiz();
    focusQ(e);
  };
  // A retried question's options in another order.
  const reorder = o => {
    const n = shuf(o);
    return n.every((x, k) => x === o[k]) ? [...n.slice(1), n[0]] : n;
  };
  // The missed questions again, as a quiz.
  const retry = e => {
    begin(miss.map(rec => {
      const again = { ...rec, o: reorder(rec.o) };
      WORDS.set(again, WORDS.get(rec));
      return again;
    }));
    focusQ(e);
  };
  // The review under the score, then the retry.
  const missed = (rec, chosen) => aloud(loc(`<li><p class="rq">${rec.q}</p>` +
    `<p class="badt">${L.yours}${chosen}</p><p class="okt">${L.rightIs}${rec.a}</p>` +
    `<p class="muted">${rec.why}</p></li>`));
  const noteMiss = (rec, chosen) => {
    miss.push(rec);
    chose.push(chosen);
    $("#qRev ol").insertAdjacentHTML("beforeend", missed(rec, chosen));
  };
  const showReview = () => {
    const rev = $("#qRev"), n = miss.length;
    if (n === 0) rev.innerHTML = `<p class="okt">${L.allRight}</p>`;
    else {
      rev.insertAdjacentHTML("beforeend", `<button class="btn pri" id="qRetry">${rtl(L.retry(n))}</button>`);
      $("#qRetry").addEventListener("click", retry);
    }
    rev.classList.remove("held");
  };
  // Feedback and progress are said; what takes the focus is read.
  const showQ = () => {
    const body = $("#quizBody");
    if (qi >= QZ.length) {
      body.innerHTML = `<h3 tabindex="-1">${rtl(L.score(sc, QZ.length))}</h3>` +
        `<button class="btn pri" id="qAgain">${L.newQuiz}</button>`;
      $("#qAgain").addEventListener("click", restart);
      showReview();
      return;
    }
    const rec = QZ[qi];
    body.innerHTML = aloud(loc(`<p class="muted">${L.progress(qi + 1, QZ.length, sc)}</p>` +
      `<h3 class="qq" tabindex="-1">${rec.q}</h3>` +
      `<div class="qopts">${rec.o.map(o => `<button class="qo">${o}</button>`).join("")}</div>` +
      '<div class="qfb"></div>'));
    $$(".qo", body).forEach((btn, k) => {
      btn.addEventListener("click", e => {
        picked = k;
        if (rec.o[k] === rec.a) sc++;
        else noteMiss(rec, rec.o[k]);
        judged();
        say($(".qfb > p", body).innerHTML);
        moveFocus($(".qfb .btn", body), e);
      });
    });
  };
  // The question on screen as answered.
  const judged = () => {
    const body = $("#quizBody"), rec = QZ[qi], ok = rec.o[picked] === rec.a;
    $$(".qo", body).forEach((b, k) => {
      b.disabled = true;
      if (rec.o[k] === rec.a) b.classList.add("ok");
      else if (k === picked) b.classList.add("bad");
    });
    $(".qfb", body).innerHTML = aloud(loc(`<p class="${ok ? "okt" : "badt"}"><b>${ok ? L.right : L.wrong}</b> ${rec.why}</p>` +
      `<button class="btn pri">${qi + 1 < QZ.length ? L.next : L.see}</button>`));
    $(".qfb .btn", body).addEventListener("click", e => {
      qi++;
      picked = -1;
      showQ();
      focusQ(e);
    });
  };

