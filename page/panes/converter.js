  // Converter
  const BASES = ["m", "g", "L", "mol", "s", "J", "Pa", "M", "Hz", "W"];
  const fillLists = () => {
    const opt = PFX.map((p, i) =>
      `<option value="${i}"${p[2] === 0 ? " selected" : ""}>${p[1] ? L.pfxOpt(symbolOf(p[1]), L.pfx[i]) : L.none}</option>`).join("");
    const units = BASES.map(s => `<option value="${s}">${L.unitOpt(baseOf(s), L.units[s])}</option>`).join("");
    const lists = [["#cF", opt], ["#cT", opt], ["#cB", units]];
    for (const [id, h] of lists) {
      const box = $(id), was = box.value;
      box.innerHTML = h;
      if (was) box.value = was;
    }
  };
  let LINE = () => "";
  const conv = () => {
    const v = readNum($("#cV").value);
    const f = PFX[$("#cF").value], t = PFX[$("#cT").value], b = $("#cB").value, n = Number($("#cP").value);
    const out = $("#cOut");
    const refused = why => {
      LINE = why;
      out.innerHTML = `<p class="err">${why()}</p>`;
    };
    if (typeof v !== "number" || Number.isNaN(v)) return refused(() => refusal(v, L.enter));
    // Where a language says so, a value or result beyond the doubles is refused, not shown as ∞.
    if (L.big && !Number.isFinite(v * p10((f[2] - t[2]) * n))) return refused(() => text(L.big));
    if (b !== "m" && n > 1) {
      $("#cP").value = "1";
      conv();
      return;
    }
    const u = (p, x) => qty(x, p[1], b, n);
    if (f === t) {
      LINE = () => L.same(u(f, value(v)));
      out.innerHTML = `<div class="res">${LINE()}</div>`;
      return;
    }
    const d = (f[2] - t[2]) * n, m = Math.abs(d);
    const r = v * p10(d);
    const int = x => written(String(x));
    // A factor of 10¹ written 10 in the steps, where the language's books write it so (1 dag = 10 g).
    const by = m === 1 && N.ten ? int(10) : pow(m);
    const ten = e => (e === 1 && N.ten ? int(10) : pow(e));
    const factor = p => formula(qty(int(1), p[1], b), "=", qty(ten(p[2]), "", b));
    LINE = () => formula(u(f, value(v)), "=", u(t, value(r)));
    let h = `<div class="res">${LINE()}</div><ol class="steps">` +
      `<li>${L.both(factor(f), factor(t), symbolOf(f[1]), symbolOf(t[1]))}</li>`;
    // (No bracket around a bare 10: 10³.)
    const raisedBy = f[2] - t[2] === 1 && N.ten ? pow(d) : formula("(", ten(f[2] - t[2]), ")" + sup(n), "=", pow(d));
    if (n > 1) h += `<li>${L.raised(int(n), raisedBy)}</li>`;
    // The difference, and its pieces for a language that words it otherwise.
    const diff = formula(int(f[2]), "−", ...bracket(int(t[2])), "=", int(f[2] - t[2]));
    const pieces = { n: int(n), from: int(f[2]), to: int(t[2]), e: int(f[2] - t[2]), diff, east: NU === "arab",
      times: formula(int(n), "×", ...bracket(int(f[2] - t[2])), "=", int(d)) };
    const change = n === 1 ? diff : formula(int(n), "×", "(", int(f[2]), "−", ...bracket(int(t[2])), ")", "=", int(d));
    h += `<li>${L.change(change, int(d), by, int(m), pieces)}</li>` +
      `<li>${L.answer(u(t, value(r)))}</li></ol>` + (n === 3 && L.litres ? `<p class="muted">${text(L.litres)}</p>` : "");
    out.innerHTML = h;
  };
  const update = () => {
    conv();
    say(LINE);
  };
  const swap = () => {
    const from = $("#cF"), to = $("#cT"), x = from.value;
    from.value = to.value;
    to.value = x;
    update();
  };
