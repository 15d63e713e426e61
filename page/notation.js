  // Notation and sampling helpers
  // The language shown, the reader's decimal mark and digits. loc writes a text as the language's
  // schools do (`own` texts: years are no quantities, their digits not grouped).
  // CODE: the language's code; LAST: the tag each language was last shown with.
  let L = TEXTS.en, DEC = ".", NU = "latn", CODE = "en";
  const LAST = new Map();
  const UNIT_GAP = /(<[^>]*>)|(?<=[\d⁰¹²³⁴⁵⁶⁷⁸⁹]|<\/sup>) (?=(?:(?:Ki|da|[QRYZEPTGMkhdcmµnpfazyrq])?(?:mol|Hz|Pa|[mgLsJMWÅtB])|K?io|To|ppm)(?![\p{L}\d]))/gu;
  // Decimals in groups from five digits, unless a language groups them only where zeros are counted
  // (`table`: the prefix table's long decimals).
  const grouped = (int, frac, table) => (int.length < 3 + L.group ? int : int.replace(/\B(?=(\d{3})+$)/g, "\u202f")) +
    (frac === undefined ? "" : DEC + (frac.length < 5 || L.fractions === false && !table ? frac : frac.match(/\d{1,3}/g).join("\u202f")));
  const NBSP = { unit: "\u00a0", mul: "\u00a0" };
  const loc = (h, own, table) => {
    if (L === TEXTS.en) return h;
    const gap = L.gaps ?? NBSP;
    h = h.replace(/\{(\w+)\}/g, (s, k) => L.mark[k][DEC] ?? L.mark[k]);
    h = own ? h.replace(/(\d)\.(\d)/g, "$1" + DEC + "$2")
      : h.replace(/(<[^>]*>)|(\d+)(?:\.(\d+))?/g, (s, tag, int, frac) => tag ?? grouped(int, frac, table))
        .replace(/(<[^>]*>)|\((\d+)\)/g, (s, tag, n) => tag ?? n);
    // A hyphen before a digit is a minus unless it joins a letter, as in 2.5e-3.
    h = h.replace(/(<[^>]*>)|(?<![\p{L}\p{N})\]])-(?=\d)|(?<=[\d)]) × (?=[\d(])/gu, (s, tag) => tag ?? (s === "-" ? "−" : gap.mul + L.mul + gap.mul))
      .replace(UNIT_GAP, (s, tag) => tag ?? gap.unit);
    // Full-width punctuation holds its own space ("不对。兆 = 10⁶。").
    if (gap.stop !== undefined) h = h.replace(/([。！？；：，])((?:<\/\w+>)*) (?=\S)/g, "$1$2" + gap.stop);
    // {@km}: a symbol that a rule is about, heard by its letters where symbols are heard as words.
    return h.replace(/\{@([^}]+)\}/g, (s, sym) => L.say ? pair(sym, [...sym].map(c => L.say.letters?.[c] ?? c).join(" ")) : sym);
  };
  const SUPM = "⁻⁰¹²³⁴⁵⁶⁷⁸⁹";
  const sup = n => String(n).replace(/[-0-9]/g, c => SUPM["-0123456789".indexOf(c)]);
  const unsup = t => t.replace(/[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]/g, c => "-0123456789"[SUPM.indexOf(c)]);
  const pw = e => (e === 0 ? "1" : "10" + sup(e));
  // Markup as drawn, with words beside it for screen readers: powers of ten with their number,
  // numbers in groups whole, units squared or cubed, singular as the number asks.
  const pair = (glyphs, words) => `<span aria-hidden="true">${glyphs}</span><span class="sr">${words}</span>`;
  // The number before a unit; 1 for none.
  const COUNT = /(?:(\d[\d.,\u202f]*)(?:\s?[×·]\s?10(?:<sup>([−-]?\d+)<\/sup>|([⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)))?|10([⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+))\s$/;
  const count = (h, at) => {
    const [, c = "1", e, times, alone] = COUNT.exec(h.slice(Math.max(0, at - 40), at)) ?? [];
    return Number(c.replace(/\u202f/g, "").replace(",", ".")) * 10 ** Number((e ?? unsup(times ?? alone ?? "")).replace("−", "-"));
  };
  // A power drawn as the page's results draw theirs, raised by <sup>: one size on a line (English
  // keeps its superscript characters).
  const raised = (base, e) => (L === TEXTS.en ? base + e : `${base}<sup>${unsup(e).replace("-", "−")}</sup>`);
  // Units first (squared or cubed, and Å where a language names it), their number still as drawn.
  const aloud = h => L.say ? rtl(heard(h)) : (/\p{L}[²³]|Å/u.test(h) ? h.replace(/(<[^>]*>)|(?<!\p{L})(da|[QRYZEPTGMkhdcmµnpfazyrq]?)m([²³])(?![\p{L}\d])|(?<=\d\s)Å/gu,
    (s, tag, p, n, at) => tag ?? (s === "Å" ? (L.angstrom ? pair(s, L.angstrom(L.one(count(h, at)))) : s)
      : pair(s, L.area(n === "²" ? 2 : 3, L.pfx[PFX.findIndex(r => r[1] === p)], L.one(count(h, at)))))) : h)
    .replace(/(<[^>]*>)|(\d+(?:[.,]\d+)*(?:\u202f\d+(?:[.,]\d+)*)+)|(\d+|\))([⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)/g, (s, tag, whole, base, e) =>
      tag ?? (whole ? pair(s, whole.replace(/\u202f/g, "")) : pair(raised(base, e), `${base} ${L.pow} ${unsup(e).replace("-", L.minus + " ")}`)));
  // Where a language hears every symbol in words (`say`): powers, units (not a letter alone: a
  // prefix's symbol is learnt by its letters), numbers in groups, signs.
  const PSYM = "da|[QRYZEPTGMkhdcmµnpfazyrq]", USYM = "mol|Hz|Pa|[mgLsJWBtÅ]";
  const HEARD = new RegExp([
    '(?<keep><span aria-hidden="true">.*?</span><span class="sr">[^<]*</span>|<[^>]*>)',
    "10<sup>(?<sup>[−-]?\\d+)</sup>",
    "(?<base>\\d+|\\))(?<exp>[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)",
    `(?<![\\p{L}\\d])(?<p>${PSYM})?(?<u>${USYM})(?<n>[²³])?(?:/(?<p2>${PSYM})?(?<u2>${USYM})(?<n2>[²³])?)?(?![\\p{L}\\d])`,
    "(?<whole>\\d+(?:[.,٫]\\d+)*(?:\\u202f\\d+(?:[.,٫]\\d+)*)+)",
    "(?<=[\\d)]\\u00a0?)(?<times>×)(?=\\u00a0?[\\d(])|(?<= )(?<rel>[=≈−])(?= )|(?<neg>−)(?=\\d)|(?<sign>[～±])"
  ].join("|"), "gu");
  const negative = e => e.replace(/^[−-]/, L.minus);
  const unitWords = (p, u, n) => {
    const w = (p ? L.pfx[PFX.findIndex(r => r[1] === p)] : "") + L.say.units[u];
    return !n ? w : L.say.after ? `${w} ${L.say.pow[n]}` : L.say.pow[n] + w;
  };
  const heard = h => h.replace(HEARD, (s, ...args) => {
    const g = args.at(-1), at = args.at(-3);
    if (g.keep) return s;
    if (g.sup) return pair(s, L.say.power("10", negative(g.sup)));
    if (g.exp) return pair(raised(g.base, g.exp), L.say.power(g.base, negative(unsup(g.exp))));
    if (g.u) {
      if (!g.p && !g.n && !g.u2 && g.u.length === 1 && !/[\d⁰¹²³⁴⁵⁶⁷⁸⁹)>]\s$/.test(h.slice(Math.max(0, at - 2), at))) return s;
      return pair(s, unitWords(g.p, g.u, g.n) + (g.u2 ? L.say.per + unitWords(g.p2, g.u2, g.n2) : ""));
    }
    if (g.whole) return pair(s, g.whole.replace(/\u202f/g, ""));
    return pair(s, g.times ? L.times : g.rel === "=" ? L.equals : g.neg ? L.minus : L.say.signs[s]);
  });
  // Right to left: each formula in a left-to-right isolate, which keeps its order, copied too; a
  // left-to-right mark after each number and before each minus (Eastern digits need them).
  const EAST = "٠١٢٣٤٥٦٧٨٩";
  const FORMULA = /(?:<span aria-hidden="true">[^<]*(?:<\/?sup>[^<]*)*<\/span><span class="sr">[^<]*<\/span>|<\/?sup>|[\dA-Za-zµÅ⁰¹²³⁴⁵⁶⁷⁸⁹⁻±×=−+≈/·()?٫^* \u00a0\u202f]|[.,-](?=\d))+|(<[^>]*>)/g;
  const SIGN = (s, p) => `[\\s${s}]|<span aria-hidden="true">[${p}]<\\/span><span class="sr">[^<]*<\\/span>`;
  const EDGES = new RegExp(`^((?:${SIGN(")=×+/·?", "=×")}|<\\/sup>)*)(.*?)((?:${SIGN("(=×−+/·?", "=×−")}|<sup>)*)$`, "s");
  const east = t => NU === "arab" ? t.replace(/\d/g, d => EAST[d]) : t;
  // Where the digits' pass is: a pair's glyphs ("aria-hidden"), its words, or neither.
  let inside = "";
  const rtl = (h, text) => !L.dir || !/\d/.test(h) ? h : h.replace(FORMULA, (s, tag) => {
    if (tag) return s;
    // Signs joining it to the words, and a bracket whose partner is outside, stay outside.
    let [, a, f, z] = EDGES.exec(s);
    const t = f.replace(/<span class="sr">[^<]*<\/span>|<[^>]*>/g, ""), open = t.split("(").length - t.split(")").length;
    if (open > 0 && f[0] === "(") [a, f] = [a + "(", f.slice(1)];
    if (open < 0 && f.endsWith(")")) [f, z] = [f.slice(0, -1), ")" + z];
    // Unbroken: a formula cut at a line's end reads out of order from the right.
    return /\d/.test(t) ? `${a}\u2066${f.replace(/(<span class="sr">[^<]*<\/span>|<[^>]*>)| /g, (x, tag) => tag ?? "\u00a0")}\u2069${z}` : s;
  }).replace(/(<[^>]*>)|(\d+(?:[.,٫\u202f]\d+)*)|−|(?<=[\d)])[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+/g, (s, tag, n) => {
    // Voices pass over ٫ and the comma ("2,5" is "two five"): screen readers get the point.
    if (tag) return (inside = /^<span (aria-hidden|class="sr")/.exec(tag)?.[1] ?? (tag === "</span>" ? "" : inside), tag);
    if (n) return (n = east(n) + "\u200e", DEC === "." || !n.includes(DEC) || text || inside[0] === "a") ? n
      : inside ? n.replace(DEC, ".") : pair(n, n.replace(DEC, "."));
    return s === "−" ? "\u200e−" : NU !== "arab" || text ? s : `<sup>${east(unsup(s)).replace("-", "\u200e−")}\u200e</sup>`;
  });
  // An announcement: units, powers, "=" and "×" in words (punctuation is off), numbers whole.
  const spoken = m => {
    if (L.say) return m.replace(/<span aria-hidden="true">.*?<\/span><span class="sr">([^<]*)<\/span>/g, "$1")
      .replace(/<[^>]*>|[\u200e\u2066-\u2069]/g, "").replace(/&nbsp;|[\u00a0\u202f]/g, " ");
    const t = m.replace(/&nbsp;/g, " ").replace(/<span aria-hidden="true">(.*?)<\/span><span class="sr">([^<]*)<\/span>/g, (s, glyphs, words) =>
      /\p{L}[²³]$/u.test(glyphs) ? words : glyphs)
      .replace(/<sup>(.*?)<\/sup>|[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+/g, (s, e) => ` ${L.pow} ` + (e ?? unsup(s)))
      .replace(/<[^>]*>/g, "").replace(/=/g, L.equals).replace(/×|(?<=[\d)]\s)·(?=\s[\d(])/g, L.times)
      .replace(/(?<=\d)\u202f(?=\d)/g, "");
    return L === TEXTS.en ? t : t.replace(/(?<![\p{L}\d])[−-](?=\d)/gu, L.minus + " ");
  };
  // Powers of ten by the number parser: the double nearest to 10^e.
  const p10 = e => Number("1e" + e);
  const dec = e => e >= 0
    ? ("1" + "0".repeat(e)).replace(/\B(?=(\d{3})+$)/g, " ")
    : "0." + ("0".repeat(-e - 1) + "1").match(/.{1,3}/g).join(" ");
  // Shortest decimal of |x| to k significant digits.
  const sig = (a, k) => String(Number(a.toPrecision(k)));
  const fmt = x => {
    if (x === 0) return "0";
    const s = x < 0 ? "-" : "", a = Math.abs(x);
    if (a === Infinity) return s + "∞";
    if (a >= 1e6 || a < 1e-4) {
      const e = Math.floor(Math.log10(a));
      // Below 1e-307 a power of ten is subnormal: scale first.
      const m = e < -307 ? (a * 1e300) / p10(e + 300) : a / p10(e);
      return `${s}${sig(m, 10)} × 10<sup>${e}</sup>`;
    }
    return s + sig(a, 12);
  };
  const num = str => {
    let t = String(str).trim().replace(/[−–]/g, "-");
    t = t.replace(/\s*[×xX·]\s*10\^?/, "e");
    t = unsup(t);
    // A thousands comma follows a digit that is not a lone 0: "0,045" is no number.
    t = t.replace(/(?<=\d)(?<!(?:^|\D)0),(?=\d{3}(?!\d))/g, "").replace(/\s/g, "");
    return /^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$/.test(t) ? Number(t) : NaN;
  };
  // What the reader typed: a number, NaN, "unit" (a number with its unit), or the two readings
  // of a mark that may stand between thousands ([as thousands, as a decimal or null]). A mark
  // other than the language's own, before exactly three digits after a digit that is no lone 0,
  // is read neither way; before other digits, or after a lone 0, it is the decimal mark.
  const G = "[ \u00a0\u202f\u2009]";
  const MANTISSA = new RegExp(`^([+-]?)((?:\\d|${G}(?=\\d))*)((?:[.,٫](?:\\d|${G}(?=\\d))*)*)$`);
  // A power of ten after the number: e3, × 10³, x10^-3, * 10^3, ·10⁻³, a space before 10^3 and,
  // where the mark is the comma, a point (2,5.10^3).
  const POWER = /^(?<m>.*?\d)(?:[eE](?<e>[+-]?\d+)|\s*(?:[×xX·*⋅•]|(?<dot>\.)(?=\s*10(?:\^|[-+]\d))|\s(?=10\^))\s*10\^?(?<p>[-+]?\d+))$/;
  // Full-width forms as a Chinese input method types them.
  const narrow = t => String(t).replace(/[\uff01-\uff5e]/g, c => String.fromCharCode(c.charCodeAt(0) - 0xfee0))
    .replace(/\u3000/g, " ").replace(/(?<=\d)。/g, ".");
  // Eastern and Persian digits, ٫, without the marks that order them.
  const western = t => String(t).replace(/[\u061c\u200e\u200f\u2066-\u2069]/g, "")
    .replace(/[٠-٩۰-۹]/g, d => d.charCodeAt(0) % 16);
  const typedIn = t => L.wide ? narrow(t) : L.arab ? western(t) : t;
  const readNum = str => {
    if (L === TEXTS.en) return num(str);
    // The keys a language's readers type for its marks (Arabic ، and ٬, the Swiss ’), signs alike.
    let t = [...String(typedIn(str))].map(c => L.keys?.[c] ?? c).join("").trim()
      .replace(/[−–]/g, "-").replace(/^([+-])\s+/, "$1");
    t = unsup(t.replace(/(?<=10)(?=[⁻⁰¹²³⁴⁵⁶⁷⁸⁹])/, "^"));
    // A power of ten alone: 10³, 10^-3.
    const alone = /^10\^([-+]?\d+)$/.exec(t);
    if (alone) return num("1e" + alone[1]);
    const power = POWER.exec(t)?.groups;
    if (power?.dot && DEC !== ",") return NaN;
    const tail = power ? "e" + (power.e ?? power.p) : "", parts = MANTISSA.exec((power?.m ?? t).trim());
    if (!parts) {
      // A number, then its unit's letters.
      const u = /^(.*?[\d.,٫])\s*(\p{L}[\p{L}²³/]*)$/u.exec(t), x = u && readNum(u[1]);
      return u && !/^[eExX]$/.test(u[2]) && !(typeof x === "number" && Number.isNaN(x)) ? "unit" : NaN;
    }
    const [, sign, int, rest] = parts, bare = x => x.replace(/\s/g, "");
    const marks = rest.match(/[.,٫][^.,٫]*/g) ?? [];
    // Digits in groups of three apart by spaces, before a mark and after it.
    const spaced = new RegExp(`^(?:\\d*|\\d{1,3}(?:${G}\\d{3})+)$`), after = new RegExp(`^.(?:\\d*|\\d{3}(?:${G}\\d{3})*${G}\\d{1,3})$`);
    if (!/\d/.test(int + rest) || !spaced.test(int) || !marks.every(g => after.test(g))) return NaN;
    if (marks.length === 0) return num(sign + bare(int) + tail);
    const own = c => c === "٫" || c === DEC, [last] = marks.slice(-1), lead = marks.slice(0, -1);
    const digits = bare(int);
    // One mark: the decimal, unless it may stand between thousands.
    if (marks.length === 1) {
      const frac = bare(last.slice(1)), after = last.slice(1);
      if (own(last[0]) || /^0?$/.test(digits) || !/^\d{3}(?!\d)/.test(after)) return num(`${sign}${digits || "0"}.${frac}${tail}`);
      return [sign + digits + frac + tail, `${sign}${digits}.${frac}`.replace(/\.?0+$/, "") + tail, last[0]];
    }
    // Groups of thousands by a mark not the language's own, then perhaps its own mark: one reading.
    const groups = own(last[0]) ? lead : marks, c = groups[0][0];
    if (!/^[1-9]\d{0,2}$/.test(digits) || own(c) || !groups.every(g => g[0] === c && /^.\d{3}$/.test(g))) return NaN;
    const whole = digits + groups.map(g => g.slice(1)).join("");
    return [sign + whole + (groups === lead ? "." + bare(last.slice(1)) : "") + tail, null, c];
  };
  const numIn = str => {
    const x = readNum(str);
    return typeof x === "number" ? x : NaN;
  };
  // A number typed under the last language, for this one; back in the language it was typed in, the
  // text as it was typed (TYPED: each box's text and language at its last input).
  const TYPED = new Map();
  const retype = (box, x) => {
    const kept = TYPED.get(box);
    if (kept?.code === CODE) return void (box.value = kept.text);
    if (Number.isNaN(x)) return;
    const t = western(box.value).replace(/(\d)[.,٫](\d)/, "$1" + DEC + "$2");
    box.value = east(numIn(t) === x ? t : String(x).replace(".", DEC));
  };
  const shuf = a => {
    const b = a.slice();
    for (let k = b.length - 1; k > 0; k--) {
      const j = Math.floor(Math.random() * (k + 1));
      [b[k], b[j]] = [b[j], b[k]];
    }
    return b;
  };
  const rnd = a => a[Math.floor(Math.random() * a.length)];
  // Repeatable draws for a seed (mulberry32), alike in every engine.
  const seeded = seed => {
    let s = seed | 0;
    return () => {
      s = (s + 0x6d2b79f5) | 0;
      let t = Math.imul(s ^ (s >>> 15), s | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  };

  // Announcements, through the status region #say that start-up adds
  // A new paragraph each, so that a message repeated is spoken again.
  const say = m => {
    $("#say").innerHTML = `<p>${spoken(m)}</p>`;
  };

