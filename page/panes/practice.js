  // Practice
  const COMMON = PFX.filter(p => ["G", "M", "k", "", "d", "c", "m", "µ", "n", "p"].includes(p[1]));
  const PR_BASES = ["m", "g", "L", "mol", "s", "J"];
  const PR_VALUES = [2.5, 3.6, 45, 0.75, 125, 8.2, 0.034, 6.0, 1.25, 350, 0.5, 72];
  // PR: the problem on screen; PRfb: its feedback ("", "err", "unit", "okt", "badt" or readings).
  let PR = null, PRfb = "";
  // One problem (pick: rnd, or seeded for a worksheet), its prefixes at most 10¹² apart.
  const drawP = pick => {
    let f, t;
    do {
      f = pick(COMMON);
      t = pick(COMMON);
    } while (f === t || Math.abs(f[2] - t[2]) > 12);
    const b = pick(PR_BASES), v = pick(PR_VALUES);
    // A pair the language's symbols make another unit or a word of (Russian Гс, смоль): drawn again.
    if (N.avoid?.includes(symbolOf(f[1]) + baseOf(b)) || N.avoid?.includes(symbolOf(t[1]) + baseOf(b))) return drawP(pick);
    return { v, f, t, b, ans: v * p10(f[2] - t[2]) };
  };
  const given = P => qty(written(String(P.v)), P.f[1], P.b);
  // (The unit to convert to in the form the language's sentence puts it: Russian «в миллиметры».)
  const question = P => L.convert(given(P), unit(P.t[1], P.b, 1, N.into));
  const solution = P => {
    const d = P.f[2] - P.t[2], int = x => written(String(x));
    return L.why(formula(given(P), "=", qty(value(P.ans), P.t[1], P.b)), int(P.f[2]), int(P.t[2]), int(d),
      Math.abs(d) === 1 && N.ten ? int(10) : pow(Math.abs(d)));
  };
  const newP = () => {
    PR = drawP(rnd);
    PRfb = "";
    showP();
    $("#prA").value = "";
    TYPED.delete($("#prA"));
    $("#prA").focus();
  };
  const refused = () => PRfb === "err" || PRfb === "unit" || Array.isArray(PRfb) || Boolean(PRfb?.why);
  const feedback = () => (refused() ? refusal(PRfb === "err" ? null : PRfb, L.typeNum)
    : `<b>${PRfb === "okt" ? L.right : L.wrong}</b>${stop()}${solution(PR)}`);
  const showP = () => {
    $("#prQ").innerHTML = question(PR);
    $("#prFb").innerHTML = PRfb === "" ? "" : `<p class="${refused() ? "err" : PRfb}">${feedback()}</p>`;
  };
  const chk = () => {
    const x = readNum($("#prA").value);
    PRfb = typeof x !== "number" ? x : Number.isNaN(x) ? "err" : Math.abs(x - PR.ans) <= Math.abs(PR.ans) * 1e-9 ? "okt" : "badt";
    showP();
    say(feedback);
  };
