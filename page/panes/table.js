  // Prefix table
  // A number's digits as dec writes them, for the notation: 10^e in full.
  const decimal = e => (e >= 0 ? parts("", "1" + "0".repeat(e)) : parts("", "0." + "0".repeat(-e - 1) + "1"));
  // A prefix's symbol, with the SI's beside it where the language writes its own (к (k)).
  const symbol = p => (N.script?.both && symbolOf(p) !== p ? `${symbolOf(p)} <span lang="en">(${p})</span>` : heard() ? text(`{@${p}}`) : p);
  // Heard as words where voices misread long digits (Russian's "1000000" as «один тысяч»).
  const decimalCell = e => (heard()?.tableWords && MODE === "html"
    ? pair(as("glyph", () => number(decimal(e), true)), as("said", () => text(L.words[e] ?? L.words.unnamed)))
    : number(decimal(e), true));
  const fillTable = () => {
    let h = `<tr>${L.head.map(t => `<th>${t}</th>`).join("")}</tr>`;
    const dash = k => (heard() ? pair("—", heard()[k]) : "—");
    PFX.forEach((p, i) => {
      const badge = p[3] ? ` <span class="pill2" title="${as("text", () => text(L.adopted))}">${whole(2022)}</span>` : "";
      h += `<tr${p[2] === 0 ? ' class="base"' : ""}><td>${L.pfx[i] || `<i>${L.noPrefix}</i>`}${badge}</td>` +
        `<td class="sym">${p[1] ? symbol(p[1]) : L.noSym ?? dash("none")}</td><td>${pow(p[2])}</td>` +
        `<td class="mono">${Math.abs(p[2]) > 12 ? dash("omit") : N.chars ? dec(p[2]) : decimalCell(p[2])}</td>` +
        `<td>${text(L.words[p[2]] ?? L.words.unnamed)}</td><td class="small">${text(L.use[p[1]] || "")}</td></tr>`;
    });
    $("#pT").innerHTML = h;
  };
