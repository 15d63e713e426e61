  // Prefix table
  const fillTable = () => {
    let h = `<tr>${L.head.map(t => `<th>${t}</th>`).join("")}</tr>`;
    // A dash in words where symbols are heard so (not "em dash").
    const dash = k => (L.say ? pair("—", L.say[k]) : "—");
    PFX.forEach((p, i) => {
      const badge = p[3] ? ` <span class="pill2" title="${east(L.adopted)}">2022</span>` : "";
      h += `<tr${p[2] === 0 ? ' class="base"' : ""}><td>${L.pfx[i] || `<i>${L.noPrefix}</i>`}${badge}</td>` +
        `<td class="sym">${p[1] || (L.noSym ?? dash("none"))}</td><td>${pw(p[2])}</td>` +
        `<td class="mono">${Math.abs(p[2]) > 12 ? dash("omit") : L === TEXTS.en ? dec(p[2]) : loc(dec(p[2]).replace(/ /g, ""), false, true)}</td>` +
        `<td>${L.words[p[2]]}</td><td class="small">${loc(L.use[p[1]] || "", true)}</td></tr>`;
    });
    $("#pT").innerHTML = aloud(h);
  };

