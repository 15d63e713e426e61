  // Prefix table
  // A number's digits as dec writes them, for the notation: 10^e in full.
  const decimal = e => (e >= 0 ? parts("", "1" + "0".repeat(e)) : parts("", "0." + "0".repeat(-e - 1) + "1"));
  // A prefix's symbol, and the SI's beside it where the language writes its own (к (k)).
  const symbol = p => (N.script?.both && symbolOf(p) !== p ? `${symbolOf(p)} <span lang="en">(${p})</span>` : symbolOf(p));
  const fillTable = () => {
    let h = `<tr>${L.head.map(t => `<th>${t}</th>`).join("")}</tr>`;
    // A dash in words where symbols are heard so (not "em dash").
    const dash = k => (heard() ? pair("—", heard()[k]) : "—");
    PFX.forEach((p, i) => {
      const badge = p[3] ? ` <span class="pill2" title="${as("text", () => text(L.adopted))}">${whole(2022)}</span>` : "";
      h += `<tr${p[2] === 0 ? ' class="base"' : ""}><td>${L.pfx[i] || `<i>${L.noPrefix}</i>`}${badge}</td>` +
        `<td class="sym">${p[1] ? symbol(p[1]) : L.noSym ?? dash("none")}</td><td>${pow(p[2])}</td>` +
        `<td class="mono">${Math.abs(p[2]) > 12 ? dash("omit") : N.chars ? dec(p[2]) : number(decimal(p[2]), true)}</td>` +
        `<td>${text(L.words[p[2]])}</td><td class="small">${text(L.use[p[1]] || "")}</td></tr>`;
    });
    $("#pT").innerHTML = h;
  };
