  // Practice
  const COMMON = PFX.filter(p => ["G", "M", "k", "", "d", "c", "m", "µ", "n", "p"].includes(p[1]));
  const PR_BASES = ["m", "g", "L", "mol", "s", "J"];
  const PR_VALUES = [2.5, 3.6, 45, 0.75, 125, 8.2, 0.034, 6.0, 1.25, 350, 0.5, 72];
  // PR: the problem on screen; PRfb: its feedback ("", "err", "okt", "badt" or readings).
  let PR = null, PRfb = "";
  // One problem (pick: rnd, or seeded for a worksheet), its prefixes at most 10¹² apart.
  const drawP = pick => {
    let f, t;
    do {
      f = pick(COMMON);
      t = pick(COMMON);
    } while (f === t || Math.abs(f[2] - t[2]) > 12);
    const b = pick(PR_BASES), v = pick(PR_VALUES);
    return { v, f, t, b, ans: v * p10(f[2] - t[2]) };
  };
  // The unit to convert to stands alone: where symbols are heard as words, it is given its words.
  const target = P => (L.say ? pair(P.t[1] + P.b, unitWords(P.t[1], P.b)) : P.t[1] + P.b);
  const question = P => L.convert(`${P.v} ${P.f[1]}${P.b}`, target(P));
  // The right answer and why.
  const solution = P => {
    const d = P.f[2] - P.t[2];
    return L.why(`${P.v} ${P.f[1]}${P.b} = ${fmt(P.ans)} ${P.t[1]}${P.b}`, P.f[2], P.t[2], d, pw(Math.abs(d)));
  };
  const newP = () => {
    PR = drawP(rnd);
    PRfb = "";
    showP();
    $("#prA").value = "";
    TYPED.delete($("#prA"));
    $("#prA").focus();
  };
  const showP = () => {
    $("#prQ").innerHTML = aloud(loc(question(PR)));
    $("#prFb").innerHTML = PRfb === "" ? "" : PRfb === "err" || PRfb === "unit" || Array.isArray(PRfb) ? refusal(PRfb, L.typeNum) :
      aloud(loc(`<p class="${PRfb}"><b>${PRfb === "okt" ? L.right : L.wrong}</b> ${solution(PR)}</p>`));
  };
  const chk = () => {
    const x = readNum($("#prA").value);
    PRfb = typeof x !== "number" ? x : Number.isNaN(x) ? "err" : Math.abs(x - PR.ans) <= Math.abs(PR.ans) * 1e-9 ? "okt" : "badt";
    showP();
    // Every check is heard.
    say($("#prFb").innerHTML);
  };

