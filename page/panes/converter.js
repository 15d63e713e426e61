  // Converter
  const BASES = ["m", "g", "L", "mol", "s", "J", "Pa", "M", "Hz", "W"];
  // A unit's symbol as the language writes it.
  const symbol = s => L.symbols?.[s] ?? s;
  // The lists in the language shown, each keeping its choice.
  const fillLists = () => {
    const opt = PFX.map((p, i) =>
      `<option value="${i}"${p[2] === 0 ? " selected" : ""}>${p[1] ? L.pfxOpt(p[1], L.pfx[i]) : L.none}</option>`).join("");
    const units = BASES.map(s => `<option value="${s}">${L.unitOpt(symbol(s), L.units[s])}</option>`).join("");
    const lists = [["#cF", opt], ["#cT", opt], ["#cB", units]];
    for (const [id, h] of lists) {
      const box = $(id), was = box.value;
      box.innerHTML = h;
      if (was) box.value = was;
    }
  };
  const refusal = (r, nan) => aloud(loc(`<p class="err">${Array.isArray(r) ? L.amb(...r) : r === "unit" ? L.numberOnly : nan}</p>`));
  const conv = () => {
    const v = readNum($("#cV").value);
    const f = PFX[$("#cF").value], t = PFX[$("#cT").value], unit = $("#cB").value, n = Number($("#cP").value);
    const b = symbol(unit);
    const out = $("#cOut");
    if (typeof v !== "number" || Number.isNaN(v)) {
      out.innerHTML = refusal(v, L.enter);
      return;
    }
    // Where a language says so, a value or result beyond the doubles is refused, not shown as ∞.
    if (L.big && !Number.isFinite(v * p10((f[2] - t[2]) * n))) {
      out.innerHTML = refusal(null, L.big);
      return;
    }
    if (unit !== "m" && n > 1) {
      // Powers are metre's only.
      $("#cP").value = "1";
      conv();
      return;
    }
    const pow = n > 1 ? sup(n) : "";
    if (f === t) {
      out.innerHTML = aloud(loc(`<div class="res">${L.same(`${fmt(v)} ${f[1]}${b}${pow}`)}</div>`));
      return;
    }
    const d = (f[2] - t[2]) * n, m = Math.abs(d);
    const r = v * p10(d);
    const u = p => p[1] + b + pow;
    // Only the result line is announced; the steps are there to be read.
    let h = `<div class="res">${fmt(v)} ${u(f)} = ${fmt(r)} ${u(t)}</div><ol class="steps">` +
      `<li>${L.both(`1 ${f[1]}${b} = ${pw(f[2])} ${b}`, `1 ${t[1]}${b} = ${pw(t[2])} ${b}`, f[1], t[1])}</li>`;
    if (n > 1) h += `<li>${L.raised(n, `(${pw(f[2] - t[2])})${sup(n)} = ${pw(d)}`)}</li>`;
    // The pieces too, for a language that words the difference otherwise.
    const parts = { n, from: f[2], to: t[2], e: f[2] - t[2], east: NU === "arab" };
    h += `<li>${L.change(n === 1 ? `${f[2]} − (${t[2]})` : `${n} × (${f[2]} − (${t[2]}))`, d, pw(m), m, parts)}</li>` +
      `<li>${L.answer(`${fmt(r)} ${u(t)}`)}</li></ol>` + (n === 3 && L.litres ? `<p class="muted">${L.litres}</p>` : "");
    out.innerHTML = aloud(loc(h));
  };
  // A change by the user: its result line said, even when as the last.
  const update = () => {
    conv();
    say($("#cOut > :first-child").innerHTML);
  };
  const swap = () => {
    const from = $("#cF"), to = $("#cT"), x = from.value;
    from.value = to.value;
    to.value = x;
    update();
  };

