  // Notation: numbers, units and formulas written from their values by the language shown, as glyphs,
  // the words a screen reader hears, and marks for right to left. NU: the numbering system drawn; LAST:
  // the tag each language was last shown with.
  let L = TEXTS.en, N = L.notation, DEC = ".", NU = "latn", CODE = "en";
  const LAST = new Map();

  // Notation and sampling helpers. The seed's, in English notation.
  const SUPM = "⁻⁰¹²³⁴⁵⁶⁷⁸⁹";
  const sup = n => String(n).replace(/[-0-9]/g, c => SUPM["-0123456789".indexOf(c)]);
  const unsup = t => t.replace(/[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]/g, c => "-0123456789"[SUPM.indexOf(c)]);
  const pw = e => (e === 0 ? "1" : "10" + sup(e));
  const p10 = e => Number("1e" + e);
  const dec = e => e >= 0
    ? ("1" + "0".repeat(e)).replace(/\B(?=(\d{3})+$)/g, " ")
    : "0." + ("0".repeat(-e - 1) + "1").match(/.{1,3}/g).join(" ");
  const parts = (sign, digits, e = null) => {
    const [int, frac = ""] = digits.split(".");
    return { sign, int, frac, e };
  };
  const sig = (a, k) => String(Number(a.toPrecision(k)));
  const fmtParts = x => {
    if (x === 0) return parts("", "0");
    const s = x < 0 ? "-" : "", a = Math.abs(x);
    if (a === Infinity) return { ...parts(s, "∞"), inf: true };
    if (a >= 1e6 || a < 1e-4) {
      const e = Math.floor(Math.log10(a));
      // Below 1e-307 a power of ten is subnormal: scale first.
      const m = e < -307 ? (a * 1e300) / p10(e + 300) : a / p10(e);
      return parts(s, sig(m, 10), e);
    }
    return parts(s, sig(a, 12));
  };
  const english = P => `${P.sign}${P.int}${P.frac ? "." + P.frac : ""}${P.e === null ? "" : ` × 10<sup>${P.e}</sup>`}`;
  const fmt = x => english(fmtParts(x));
  const num = str => {
    let t = String(str).trim().replace(/[−–]/g, "-");
    t = t.replace(/\s*[×xX·]\s*10\^?/, "e");
    t = unsup(t);
    // A thousands comma follows a digit that is not a lone 0: "0,045" is no number.
    t = t.replace(/(?<=\d)(?<!(?:^|\D)0),(?=\d{3}(?!\d))/g, "").replace(/\s/g, "");
    return /^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$/.test(t) ? Number(t) : NaN;
  };

  // Pieces render in the mode asked: "html" (glyphs, the words beside them, marks), "glyph" (what a
  // quiz option is compared by), "text" (attributes), "said" (announcements); valueOf gives the value a
  // template tests (d > 0).
  let MODE = "html";
  const as = (mode, make) => {
    const was = MODE;
    MODE = mode;
    try {
      return String(make());
    } finally {
      MODE = was;
    }
  };
  const pair = (glyphs, words) => `<span aria-hidden="true">${glyphs}</span><span class="sr">${words}</span>`;
  // A segment: glyphs, the words beside them (null: heard as drawn), its text, what is said.
  const seg = (g, w = null, t = g, s = w ?? g) => ({ g, w, t, s });
  const render = (segs, mode) => segs.map(x => mode === "html" ? (x.w === null ? x.g : pair(x.g, x.w)) : mode === "glyph" ? x.g : x[mode[0]]).join("");
  // Right to left, a formula stands in a left-to-right isolate, unbroken.
  const isolate = (segs, v, p) => {
    const out = (mode) => {
      if (!N.dir || mode === "said") return render(segs, mode);
      const tight = segs.map(x => ({ ...x, g: x.g.replaceAll(" ", "\u00a0"), t: x.t.replaceAll(" ", "\u00a0") }));
      return "\u2066" + render(tight, mode) + "\u2069";
    };
    return piece(out, v, p, segs);
  };
  // (p may be a function: asked for only where a word depends on it.)
  class Piece {
    constructor(out, v, p, segs) {
      Object.assign(this, { in: out, v, segs, count: p });
    }
    get p() {
      return typeof this.count === "function" ? this.count() : this.count;
    }
    toString() {
      return this.in(MODE);
    }
    valueOf() {
      return this.v;
    }
  }
  const piece = (out, v = NaN, p = "other", segs = []) => new Piece(out, v, p, segs);
  const SP = seg(" ", null, " ", " ");

  // The numbering system's digits, a left-to-right mark after each run right to left.
  const digitsOf = () => N.numbering?.[NU]?.digits ?? N.digits ?? "0123456789";
  const ownDigits = t => {
    const d = digitsOf();
    return d === "0123456789" ? t : t.replace(/\d/g, c => d[c]);
  };
  const drawn = t => (N.dir && /\d/.test(t) ? ownDigits(t) + "\u200e" : ownDigits(t));
  const LRM = () => (N.dir ? "\u200e" : "");
  const stop = () => N.gaps.stop ?? " ";
  const words = () => N.words;
  const heard = () => N.say;
  // Groups by U+202F from 3 + `group` digits (CLDR's minimum grouping); decimals from five (with
  // `fractions` false, in the table only).
  const groups = (int, frac, table) => {
    const g = N.group === null || int.length < 3 + N.group ? int : int.replace(/\B(?=(\d{3})+$)/g, "\u202f");
    const f = frac === "" ? "" : DEC + (frac.length < 5 || N.fractions === false && !table ? frac : frac.match(/\d{1,3}/g).join("\u202f"));
    return g + f;
  };
  const signSeg = () => heard()
    ? seg(LRM() + N.minus, (heard().minus ?? words().minus) + " ", N.minus, (heard().minus ?? words().minus) + " ")
    : seg(N.minus, null, N.minus, N.minus === "-" ? "-" : words().minus + " ");
  const digitSeg = (P, table) => {
    const glyphs = groups(P.int, P.frac, table), at = mark => (P.frac ? mark + P.frac : "");
    const whole = P.int + at(DEC), spoken = P.int + at(N.dir ? "." : DEC);
    const w = glyphs !== whole || spoken !== whole ? drawn(spoken) : null;
    return seg(drawn(glyphs), w, drawn(glyphs), ownDigits(spoken));
  };
  const powerSeg = (base, e) => {
    const s = String(e), sign = /^[-±]/.test(s) ? s[0] : "", d = s.replace(/^[-+±]/, "");
    if (N.chars) return seg(base + sup(e), `${base} ${words().pow} ${sign ? words().minus + " " : ""}${d}`, base + sup(e), `${base} ${words().pow} ${e}`);
    const b = base === "10" ? drawn(base) : base;
    const g = `${b}<sup>${sign === "-" ? LRM() + N.minus : sign}${drawn(d)}</sup>`;
    const said = sign === "-" ? words().minus : sign === "±" ? (heard()?.signs["±"] ?? words().pm) : "";
    const w = heard() ? heard().power(b, said, drawn(d)) : `${base} ${words().pow} ${said ? said + " " : ""}${d}`;
    return seg(g, w, b + sup(e), heard() ? heard().power(base === "10" ? ownDigits(base) : base, said, ownDigits(d)) : w);
  };

  const number = (P, table = false) => {
    const v = P.inf ? (P.sign ? -Infinity : Infinity) : Number(`${P.sign}${P.int}.${P.frac || 0}e${P.e ?? 0}`);
    // (Russian's genitive plural after × 10ⁿ.)
    const p = () => (P.e !== null && N.sciPlural ? N.sciPlural : plural(v, P.frac.length));
    if (N.chars) {
      const g = P.inf ? P.sign + "∞" : english(P);
      const s = P.e === null ? g : `${P.sign}${P.int}${P.frac ? "." + P.frac : ""} ${words().times} 10 ${words().pow} ${P.e}`;
      return isolate([seg(g, null, g, s)], v, p);
    }
    const segs = [];
    if (P.sign) segs.push(signSeg());
    segs.push(P.inf ? seg("∞") : digitSeg(P, table));
    if (P.e !== null) {
      const gap = seg(N.gaps.times, null, N.gaps.times, N.gaps.said ?? (N.gaps.times ? " " : ""));
      // (Heard as the stylesheet says a raised exponent, where symbols are not heard in words.)
      const power = powerSeg("10", P.e);
      segs.push(gap, seg(N.times, heard() ? heard().times ?? words().times : null, N.times, words().times), gap, heard() ? power : { ...power, w: null });
    }
    return isolate(segs, v, p);
  };
  const value = x => number(fmtParts(x));
  const written = t => number(parts(t.startsWith("-") ? "-" : "", t.replace(/^-/, "")));
  const whole = n => isolate([seg(drawn(String(n)), null, drawn(String(n)), ownDigits(String(n)))], n, () => plural(n, 0));
  // A number's plural category as written, fraction digits counted; rules made once per count of digits
  // (each costs a thousand selections). (Beyond 10¹⁵ a double is whole: Intl reads 10¹⁸⁰ as 1.)
  const RULES = new Map();
  const plural = (v, digits) => {
    if (!Number.isFinite(v)) return "other";
    const key = `${N.plural} ${digits}`;
    if (!RULES.has(key)) RULES.set(key, new Intl.PluralRules(N.plural, { minimumFractionDigits: digits }));
    return RULES.get(key).select(Math.abs(v) >= 1e15 ? 1e15 : v);
  };
  const pow = e => (e === 0 ? number(parts("", "1")) : isolate([powerSeg("10", e)], p10(e), () => N.sciPlural ?? plural(p10(e), 0)));

  // Units: a prefix and a base unit, squared or cubed; `symbols` writes a unit as another (M as mol/L),
  // `script` in the language's script (км).
  const prefixName = p => L.pfx[PFX.findIndex(r => r[1] === p)];
  const symbolOf = p => N.script?.prefixes[p] ?? p;
  const unitSym = u => u.split("/").map(x => {
    const m = N.script && symbolParts(x);
    return m ? drawnUnit(m) : x;
  }).join("/");
  const baseOf = b => unitSym(N.symbols?.[b] ?? b);
  const drawnUnit = ({ p, u, n }) => symbolOf(p) + (N.script?.units[u] ?? u) + (n > 1 ? sup(n) : "");
  const SI = /^(da|[QRYZEPTGMkhdcmµnpfazyrq])?(mol|Hz|Pa|[mgLsJWBtÅM])([²³])?$/u;
  const symbolParts = sym => {
    const m = SI.exec(sym);
    if (m) return { p: m[1] ?? "", u: m[2], n: m[3] ? Number(unsup(m[3])) : 1 };
    if (!N.script) return null;
    const [, head, raised] = /^(.*?)([²³]?)$/u.exec(sym);
    const units = Object.entries(N.script.units).sort((a, b) => b[1].length - a[1].length);
    for (const [u, us] of units) {
      if (!head.endsWith(us)) continue;
      const ps = head.slice(0, -us.length), p = ps === "" ? "" : Object.keys(N.script.prefixes).find(k => N.script.prefixes[k] === ps);
      if (p !== undefined) return { p, u, n: raised ? Number(unsup(raised)) : 1 };
    }
    return null;
  };
  const form = (w, count) => (typeof w === "string" || w === undefined ? w : w[count] ?? w.other);
  const unitWords = (p, u, n, count = "one") => {
    const name = form(heard().units[u], count), join = heard().join ?? ((x, y) => x + y);
    const w = name && (p ? join(prefixName(p), name, u) : name);
    const raised = n > 1 && form(heard().pow[sup(n)], count);
    return !w || !raised ? w ?? null : heard().after ? `${w} ${raised}` : raised + (heard().apart ? " " : "") + w;
  };
  const heardUnit = (p, b, n, count) => {
    const [u, per] = b.split("/"), m = per && symbolParts(per), head = unitWords(p, u, n, count);
    if (!per) return head;
    const tail = m && unitWords(m.p, m.u, m.n);
    return head && tail ? head + heard().per + tail : null;
  };
  const unitSeg = (p, b, n = 1, countOf = () => "one", glyphs = symbolOf(p) + baseOf(b) + (n > 1 ? sup(n) : "")) => {
    let w = null;
    if (heard()) w = heardUnit(p, N.symbols?.[b] ?? b, n, countOf());
    else if (n > 1 && b === "m") w = words().area(n, prefixName(p), countOf() === "one", countOf());
    else if (b === "Å" && words().angstrom) w = words().angstrom(countOf() === "one", countOf());
    return seg(raise(glyphs), w, glyphs, w ?? glyphs);
  };
  // A unit's power raised as the powers of ten beside it are (English: superscript characters).
  const raise = t => (N.chars ? t : t.replace(/[²³]/g, c => `<sup>${drawn(unsup(c))}</sup>`));
  const unit = (p, b, n = 1, count = "one") => {
    const segs = [unitSeg(p, b, n, () => count)];
    return piece(mode => render(segs, mode), NaN, "other", segs);
  };
  const qty = (x, p, b, n = 1, glyphs) => {
    const gap = seg(N.gaps.unit, null, N.gaps.unit, " ");
    return isolate([...x.segs, gap, unitSeg(p, b, n, () => x.p, glyphs)], x.v, () => x.p);
  };

  // A formula: pieces joined by signs, in one isolate. "～" a range (no spaces), ")²" a bracket raised,
  // "?" the blank a question asks for.
  const signSegs = s => {
    if (s[0] === "\u00a0" && s.length > 1) {
      const [first, ...rest] = signSegs(s.slice(1));
      return first === SP ? [seg("\u00a0", null, "\u00a0", " "), ...rest] : [first, ...rest];
    }
    if (s === " ") return [SP];
    if (s === "(") return [seg("(")];
    if (s === ")") return [seg(")")];
    if (s === "～") return [seg(s, heard()?.signs[s] ?? null)];
    if (/^\)[²³]$/.test(s)) return [powerSeg(")", unsup(s[1]))];
    if (s === "?") return [seg(N.blank?.[0] ?? "?", N.blank?.[1] ?? null)];
    if (s === "×") {
      const gap = seg(N.gaps.times, null, N.gaps.times, N.gaps.said ?? (N.gaps.times ? " " : ""));
      return [gap, seg(N.times, heard() ? heard().times ?? words().times : null, N.times, words().times), gap];
    }
    const w = heard() ? (s === "=" ? words().equals : heard().signs[s]) : null;
    const g = (s === "−" ? LRM() : "") + s;
    return [SP, seg(g, w, g, s === "=" ? words().equals : w ?? s), SP];
  };
  const sign = s => piece(mode => render(signSegs(s).slice(1, 2), mode));
  const formula = (...items) => {
    const segs = items.flatMap(x => (typeof x === "string" ? signSegs(x) : x.segs));
    return isolate(segs, items.find(x => typeof x !== "string")?.v ?? NaN);
  };
  // English brackets every exponent of a difference, the others a negative one.
  const bracket = x => (N.chars || x.v < 0 ? ["(", x, ")"] : [x]);

  // A language's prose, its quantities marked (page/lang/README.md): {=…} a quantity in its own
  // notation, {@km} a symbol heard by its letters, {!…} as a device shows it, {c} a word for the
  // decimal mark.
  const TEXT = /\{=([^}]*)\}|\{@([^}]*)\}|\{!([^}]*)\}|\{(\w+)\}|\((\d+)\)|(\d+)|(?<= )([=≈−])(?= )/g;
  // A symbol heard by its letters where symbols are heard as words (µ by its name).
  const lettered = sym => piece(mode => {
    const letters = heard() ? [...sym].map(c => heard().letters?.[c] ?? c).join(" ") : sym;
    return mode === "html" && letters !== sym ? pair(sym, letters) : mode === "said" ? letters : sym;
  });
  const text = str => String(str).replace(TEXT, (all, f, sym, shown, mark, bracketed, n, op) => {
    if (f !== undefined) return String(quantity(f));
    if (shown !== undefined) return shown;
    if (sym !== undefined) return String(lettered(sym));
    if (mark !== undefined) return L.mark[mark]?.[DEC] ?? L.mark[mark];
    if (bracketed !== undefined) return String(isolate([seg("("), ...whole(bracketed).segs, seg(")")]));
    if (n !== undefined) return String(whole(n));
    return render(signSegs(op).slice(1, 2), MODE);
  });
  const QTOKEN = /(?<sp>[ \u00a0]+)|(?<typed>[−-]?\d[\d.,]*(?:[eE][-+−]?\d+|(?: ?[·×*xX] ?)?10\^[-+]?\d+))|(?<pow>10(?:\^(?<pe>[-+±]?\d+)|(?<ps>[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)))(?![\d.,])|(?<num>[−-]?\d+(?:\u202f\d{3})*(?:[.,]\d+(?:\u202f\d{1,3})*)?)|(?<unit>[\p{L}µÅ]+[²³]?(?:\/[\p{L}µÅ]+[²³]?)?)|(?<sign>\)[²³]|[=≈−+±～×·()?:;,/])/guy;
  const quantity = f => {
    const items = [], tokens = [...f.matchAll(QTOKEN)].map(m => m.groups);
    const markOf = N.mark ?? ".";
    const numberOf = t => {
      const neg = /^[−-]/.test(t), body = t.replace(/^[−-]/, "").replace(/\u202f/g, "");
      const [int, frac = ""] = body.split(markOf);
      return { sign: neg ? "-" : "", int, frac, e: null };
    };
    for (let i = 0; i < tokens.length; i++) {
      const t = tokens[i], next = (k = 1) => tokens.slice(i + 1).filter(x => !x.sp)[k - 1];
      if (t.sp) continue;
      let x = null;
      if (t.typed) x = typed(t.typed);
      else if (t.pow) x = pow(t.pe?.startsWith("±") ? t.pe : Number(t.pe ?? unsup(t.ps)));
      else if (t.num) x = number(numberOf(t.num));
      else if (t.unit) {
        items.push(unitOf(t.unit, null));
        continue;
      } else {
        // (No break where the text holds a no-break space.)
        const tight = tokens[i - 1]?.sp?.includes("\u00a0") ? "\u00a0" : "";
        items.push(tight + (t.sign === "·" ? "×" : t.sign));
        continue;
      }
      const u = next();
      if (u?.unit) {
        items.push(unitOf(u.unit, x));
        i = tokens.indexOf(u);
      } else items.push(x);
    }
    return formula(...items);
  };
  const unitOf = (sym, x) => {
    const [a, b] = sym.split("/"), m = symbolParts(a), per = b && symbolParts(b);
    if (!m || b && !per) {
      const s = seg(sym);
      return x ? isolate([...x.segs, seg(N.gaps.unit, null, N.gaps.unit, " "), s], x.v, () => x.p) : isolate([s]);
    }
    const base = b ? `${m.u}/${b}` : m.u, glyphs = drawnUnit(m) + (per ? "/" + drawnUnit(per) : "");
    return x ? qty(x, m.p, base, m.n, glyphs) : isolate([unitSeg(m.p, base, m.n, undefined, glyphs)]);
  };
  const typed = t => {
    const segs = t.split(/(\d+(?:[.,]\d+)?| ?[·×*xX] ?)/).filter(Boolean).map(x => (/^\d/.test(x)
      ? digitSeg(parts("", x.replace(N.mark ?? ".", ".")))
      : /[·×*xX]/.test(x) ? seg(x, null, x, ` ${words().times} `) : seg(x)));
    return isolate(segs);
  };

  // Numbers typed by the language's readers: a number, NaN, "unit", a refusal { why }, or both readings
  // of a mark that may stand between thousands ([thousands, decimal or null, the mark]): not the
  // language's own, before exactly three digits after a digit that is no lone 0.
  const G = "[ \u00a0\u202f\u2009]";
  const MANTISSA = new RegExp(`^([+-]?)((?:\\d|${G}(?=\\d))*)((?:[.,٫](?:\\d|${G}(?=\\d))*)*)$`);
  // A power of ten after the number: e3, × 10³, x10^-3, * 10^3, ·10⁻³, " 10^3", and with the decimal
  // comma a point (2,5.10^3).
  const POWER = /^(?<m>.*?\d)(?:[eE](?<e>[+-]?\d+)|\s*(?:[×xX·*⋅•∙]|(?<dot>\.)(?=\s*10(?:\s*\^|[-+]\d))|\s(?=10\s*\^))\s*10(?:\s*\^\s*)?(?<p>[-+]?\d+))$/;
  // Full-width forms as a Chinese input method types them.
  const narrow = t => String(t).replace(/[\uff01-\uff5e]/g, c => String.fromCharCode(c.charCodeAt(0) - 0xfee0))
    .replace(/\u3000/g, " ").replace(/(?<=\d)。/g, ".");
  const western = t => {
    const sets = [...(N.read?.digits ?? []), ...Object.values(N.numbering ?? {}).map(x => x.digits).filter(Boolean)];
    return sets.reduce((y, d) => y.replace(new RegExp(`[${d}]`, "g"), c => d.indexOf(c)), String(t).replace(/[\u061c\u200e\u200f\u2066-\u2069]/g, ""));
  };
  const typedIn = t => (N.read?.wide ? narrow(t) : western(t));
  // A language's own keys for its marks and signs (Arabic ، and ٬, Cyrillic е for e), the longest
  // first.
  const keyed = t => Object.entries(N.read?.keys ?? {}).sort((a, b) => b[0].length - a[0].length)
    .reduce((y, [k, v]) => y.split(k).join(v), t);
  // A mark that only stands between groups (Hindi's comma: 1,00,000): read without it, or refused as a
  // decimal comma or as groups that are neither.
  const grouped = t => {
    const g = N.read?.groups;
    if (g?.decimal === false && L.points && (t.match(/\./g) ?? []).length > 1) return { why: "points" };
    if (!g || g.decimal !== false || !t.includes(g.mark)) return t;
    const [, sign, head, rest] = /^([+-]?)([^.]*)(.*)$/.exec(t), m = g.mark.replace(/[.]/g, "\\.");
    // (0,001 is a decimal comma.)
    const ok = new RegExp(`^[1-9]\\d{0,2}(?:${m}\\d{3})+$`).test(head) || g.indian && new RegExp(`^[1-9]\\d?(?:${m}\\d{2})*${m}\\d{3}$`).test(head);
    if (ok) return sign + head.split(g.mark).join("") + rest;
    const one = head.split(g.mark), decimal = one.length === 2 && /^\d+$/.test(one[0]) && /^\d+$/.test(one[1]) && !rest
      && (one[0] === "0" || one[1].length < 3);
    return decimal ? { why: "comma", x: `${sign}${one[0]}.${one[1]}` } : { why: "groups" };
  };
  const readNum = str => {
    if (L === TEXTS.en) return num(str);
    let t = keyed(String(typedIn(str))).trim().replace(/[−–]/g, "-").replace(/^([+-])\s+/, "$1");
    t = unsup(t.replace(/(?<=10)(?=[⁻⁰¹²³⁴⁵⁶⁷⁸⁹])/, "^"));
    // What a reader's keyboard may leave in a number (kana), refused as the language says why; a
    // full stop that ends it, where the comma is the mark.
    const why = Object.entries(N.read?.refuse ?? {}).find(([, c]) => new RegExp(`[${c}]`).test(t));
    if (why) return { why: why[0] };
    if (DEC === ",") t = t.replace(/(?<=,\d+)\.$/, "");
    const alone = /^10\s*\^\s*([-+]?\d+)$/.exec(t);
    if (alone) return num("1e" + alone[1]);
    const power = POWER.exec(t)?.groups;
    if (power?.dot && DEC !== ",") return NaN;
    const head = grouped((power?.m ?? t).trim());
    if (typeof head !== "string") return head.x ? { ...head, x: head.x + (power ? "e" + (power.e ?? power.p) : "") } : head;
    const tail = power ? "e" + (power.e ?? power.p) : "", parts = MANTISSA.exec(head);
    if (!parts) {
      const u = /^(.*?[\d.,٫])\s*(\p{L}[\p{L}\p{M}²³/]*)$/u.exec(t), x = u && readNum(u[1]);
      return u && !/^[eExX]$/.test(u[2]) && !(typeof x === "number" && Number.isNaN(x)) ? "unit" : NaN;
    }
    const [, sign, int, rest] = parts, bare = x => x.replace(/\s/g, "");
    const marks = rest.match(/[.,٫][^.,٫]*/g) ?? [];
    const spaced = new RegExp(`^(?:\\d*|\\d{1,3}(?:${G}\\d{3})+)$`), after = new RegExp(`^.(?:\\d*|\\d{3}(?:${G}\\d{3})*${G}\\d{1,3})$`);
    if (!/\d/.test(int + rest) || !spaced.test(int) || !marks.every(g => after.test(g))) return NaN;
    if (marks.length === 0) return num(sign + bare(int) + tail);
    const own = c => c === "٫" || c === DEC, [last] = marks.slice(-1), lead = marks.slice(0, -1);
    const digits = bare(int);
    if (marks.length === 1) {
      const frac = bare(last.slice(1)), after = last.slice(1);
      if (own(last[0]) || /^0?$/.test(digits) || !/^\d{3}(?!\d)/.test(after)) return num(`${sign}${digits || "0"}.${frac}${tail}`);
      // (Where the language groups by that mark, 25.000 is no decimal a calculator shows.)
      if (N.read?.groups?.mark === last[0] && frac === "000") return num(sign + digits + frac + tail);
      return [sign + digits + frac + tail, `${sign}${digits}.${frac}`.replace(/\.?0+$/, "") + tail, last[0]];
    }
    // Groups by a mark not the language's own: one reading, refused unless the language groups by that
    // mark.
    const groups = own(last[0]) ? lead : marks, c = groups[0][0];
    if (!/^[1-9]\d{0,2}$/.test(digits) || own(c) || !groups.every(g => g[0] === c && /^.\d{3}$/.test(g))) return NaN;
    const all = digits + groups.map(g => g.slice(1)).join("");
    const read = sign + all + (groups === lead ? "." + bare(last.slice(1)) : "") + tail;
    return N.read?.groups?.mark === c ? num(read) : [read, null, c];
  };
  const refusal = (r, nan) => (Array.isArray(r) ? readings(r) : r?.why ? text(r.x ? L[r.why](reading(r.x)) : L[r.why])
    : text(r === "unit" ? L.numberOnly : nan));
  const numIn = str => {
    const x = readNum(str);
    return typeof x === "number" ? x : NaN;
  };
  const readings = r => L.amb(...r.slice(0, 2).map(x => x && reading(x)), r[2]);
  const reading = x => {
    const [m, e] = x.split("e"), n = written(m);
    if (e === undefined) return n;
    const E = Number(e), exp = [seg("e"), ...(E < 0 ? [signSeg()] : []), digitSeg(parts("", String(Math.abs(E))))];
    return isolate([...n.segs, ...exp], n.v * p10(E), "other");
  };
  const TYPED = new Map();
  const retype = (box, x) => {
    const kept = TYPED.get(box);
    if (kept?.code === CODE) return void (box.value = kept.text);
    if (Number.isNaN(x)) return;
    const t = western(box.value).replace(/(\d)[.,٫](\d)/, "$1" + DEC + "$2");
    box.value = ownDigits(numIn(t) === x ? t : String(x).replace(".", DEC));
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

  // Announcements through the status region #say, each a new paragraph so that a repeat is spoken.
  const say = make => {
    $("#say").innerHTML = `<p>${typeof make === "function" ? as("said", make) : make}</p>`;
  };
