  // Metric ladder. Eastern digits raised as the diagram can (no superscript Eastern digit exists).
  const ladderNames = () => {
    const k = PFX.findIndex(p => p[1] === "k");
    const names = [0, 1, 2, 3, 4, 5, 6].map(j => L.pfx[k + j] || L.base);
    // Each step's symbol in the language's script (к, г, да).
    const symbols = [0, 1, 2, 3, 4, 5, 6].map(j => PFX[k + j][1] && symbolOf(PFX[k + j][1]));
    $$('.ladder text[font-size="16"]').forEach((t, j) => symbols[j] && (t.textContent = symbols[j]));
    $$(".rungs li b").forEach((b, j) => symbols[j] && (b.textContent = symbols[j]));
    // 10⁰ on the base unit's step, as the diagram has it.
    const power = e => isolate([powerSeg("10", e)]);
    $$('.ladder text[font-size="12"]').forEach((t, j) => {
      if (j % 2 === 0) return (t.textContent = names[j / 2]);
      const e = 3 - (j - 1) / 2;
      if (digitsOf() === "0123456789") return (t.textContent = as("text", () => power(e)));
      t.innerHTML = `${N.dir ? "\u2066" : ""}${drawn("10")}<tspan dy="-0.4em" font-size="75%">${e < 0 ? LRM() + N.minus : ""}${drawn(String(Math.abs(e)))}</tspan>${N.dir ? "\u2069" : ""}`;
    });
    $$(".rungs li").forEach((li, j) => {
      li.childNodes[1].data = names[j];
      li.lastChild.innerHTML = as("glyph", () => power(3 - j));
    });
  };
