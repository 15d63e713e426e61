  // Prefix table
  // A number's digits as dec writes them, for the notation: 10^e in full.
  const decimal = e => (e >= 0 ? parts("", "1" + "0".repeat(e)) : parts("", "0." + "0".repeat(-e - 1) + "1"));
  // A prefix's symbol, and the SI's beside it where the language writes its own (к (k)).
  // (Heard by its letters where symbols are heard as words: µ as «म्यू».)
  const symbol = p => (N.script?.both && symbolOf(p) !== p ? `${symbolOf(p)} <span lang="en">(${p})</span>` : heard() ? text(`{@${p}}`) : p);
  // A decimal heard as its row's words where the language's voices misread long digits (Russian's
  // "1000000" as «один тысяч»).
  const decimalCell = e => (heard()?.tableWords && MODE === "html"
    ? pair(as("glyph", () => number(decimal(e), true)), as("said", () => text(L.words[e])))
    : number(decimal(e), true));
  const fillTable = () => {
    let h = `<tr>${L.head.map(t => `<th>${t}</th>`).join("")}</tr>`;
    // A dash in words where symbols are heard so (not "em dash").
    const dash = k => (heard() ? pair("—", heard()[k]) : "—");
    PFX.forEach((p, i) => {
      const badge = p[3] ? ` <span class="pill2" title="${as("text", () => text(L.adopted))}">${whole(2022)}</span>` : "";
      h += `<tr${p[2] === 0 ? ' class="base"' : ""}><td>${L.pfx[i] || `<i>${L.noPrefix}</i>`}${badge}</td>` +
        `<td class="sym">${p[1] ? symbol(p[1]) : L.noSym ?? dash("none")}</td><td>${pow(p[2])}</td>` +
        `<td class="mono">${Math.abs(p[2]) > 12 ? dash("omit") : N.chars ? dec(p[2]) : decimalCell(p[2])}</td>` +
        `<td>${text(L.words[p[2]])}</td><td class="small">${text(L.use[p[1]] || "")}</td></tr>`;
    });
    $("#pT").innerHTML = h;
  };
