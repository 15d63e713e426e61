  // Metric ladder
  // The ladder's steps by name and power; Eastern digits raised as the diagram can (no superscript
  // Eastern digit exists).
  const ladderNames = () => {
    const k = PFX.findIndex(p => p[1] === "k");
    const names = [0, 1, 2, 3, 4, 5, 6].map(j => L.pfx[k + j] || L.base);
    $$('.ladder text[font-size="12"]').forEach((t, j) => {
      if (j % 2 === 0) return (t.textContent = names[j / 2]);
      const power = rtl(pw(3 - (j - 1) / 2).replace(/^1$/, "10⁰"), true);
      if (NU !== "arab") return (t.textContent = power);
      t.innerHTML = power.replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+/, e => `<tspan dy="-0.4em" font-size="75%">${east(unsup(e)).replace("-", "\u200e−")}\u200e</tspan>`);
    });
    $$(".rungs li").forEach((li, j) => {
      li.childNodes[1].data = names[j];
      li.lastChild.innerHTML = rtl(pw(3 - j).replace(/^1$/, "10⁰"));
    });
  };
