// English: the texts that the page's script writes, in the words the page is written in. Each other
// language's file (page/lang/<code>.js) gives the same entries in that language, and `page`, the fixed texts
// of the page's markup, which English reads from the markup itself. scripts/page.mjs puts every file into
// page/index.html: this one runs with the page, the others only when the reader chooses them.
TEXTS.en = {
  name: "English",
  // The decimal mark (a reader's region may write another) and minimum grouping digits, as CLDR
  // gives them.
  decimal: ".", group: 1,
  // The language control's accessible name is `${language}, ${name}`.
  language: "Language",
  // Words heard for symbols: 10⁻³ is "10 <pow> <minus> 3", "=" <equals>, "×" (drawn `mul`) <times>.
  pow: "to the power", minus: "minus", equals: "equals", times: "times", mul: "×",
  // A unit squared or cubed in words (n: 2 or 3, p: a prefix's name), and the numbers that take
  // the singular, as CLDR's plural rules have it.
  area: (n, p, one) => `${n === 2 ? "square" : "cubic"} ${p}metre${one ? "" : "s"}`,
  one: x => x === 1,
  // Other languages: `alt`, the stylesheet's words for screen readers; `page`, the fixed texts
  // by their elements ("sel@attr": an attribute; a list: a text per element, begun again where
  // shorter). Texts write decimals with the point, a token ("{c}") where they name the mark; fixed
  // texts and uses group digits as the language does (U+202F). `amb`: a point before three
  // digits (a: as thousands, b: as a decimal, or null).
  // A language may also give: `tag`, the language tag the page then carries (else its code);
  // `wide`, true where readers type full-width digits and letters and "。" for the point (a Chinese
  // input method); `gaps`, the spaces before a unit symbol and around the product sign (else
  // U+00A0) and, where full-width punctuation holds its own, after it (`stop`); `symbols`, a unit
  // written with another symbol than the SI's list gives (M as mol/L); `say`, where every symbol is
  // heard in words: `units` the name of each unit symbol, `power` (base, exponent in words) a power
  // of ten, `pow` a unit's square and cube, `per` the word of "/", `signs` "−" between numbers and
  // other signs, `none` and `omit` the table's dashes (no symbol, a decimal too long to show).
  // Prefix names in the table's order (quetta … quecto; "" for no prefix), as CLDR writes them.
  pfx: PFX.map(p => p[0]),
  // Prefix table
  head: ["Prefix", "Symbol", "Factor", "Decimal", "Word (short scale)", "Used in chemistry"],
  noPrefix: "(no prefix)",
  adopted: "adopted by the CGPM in 2022",
  // Each power of ten in words (the language's own scale).
  words: NAMES,
  use: USE,
  // The ladder's middle step
  base: "base unit",
  // Converter: unit names by symbol, and the steps. Slots hold finished markup ("1 km = 10³ m").
  units: { m: "metre", g: "gram", L: "litre", mol: "mole", s: "second", J: "joule", Pa: "pascal", M: "molar (mol/L)", Hz: "hertz", W: "watt" },
  none: "(none)",
  // The lists' options: a prefix by its symbol and name, a unit by its symbol and name.
  pfxOpt: (s, name) => `${s} — ${name}`,
  unitOpt: (s, name) => `${s} (${name})`,
  enter: "Enter a number.",
  same: r => `${r} — same prefix, no change.`,
  both: (x, y) => `${x} and ${y}.`,
  raised: (n, x) => `The unit is ${n === 2 ? "squared" : "cubed"}, so the prefix factor is raised to the power ${n}: ${x}.`,
  change: (x, d, p, m) => `Exponent change: ${x} = ${d}, so ${d > 0 ? "multiply" : "divide"} by ${p} (move the decimal point ${m} place${m === 1 ? "" : "s"} to the ${d > 0 ? "right" : "left"}).`,
  answer: r => `Answer: ${r}.`,
  // Practice (q: the quantity "2.5 km", u: the unit to convert to, "mg")
  convert: (q, u) => `Convert <b>${q}</b> to <b>${u}</b>.`,
  why: (x, a, b, d, p) => `${x}. The exponents are ${a} and ${b}; the difference is ${d}, so ${d >= 0 ? "multiply" : "divide"} by ${p}.`,
  typeNum: "Type a number, e.g. 2500, 2.5e3 or 2.5 × 10³.",
  right: "Correct.",
  wrong: "Not quite.",
  // Worksheet
  wsTitle: "Metric prefixes: practice worksheet",
  wsNo: n => `Sheet number ${n}`,
  wsName: ["Name", "Date", "Score"],
  wsDo: "Convert each quantity. Write the answer on the line in front of its unit.",
  wsHint: "Write each answer as a plain number or in E-notation, for example 0.0025 or 2.5e-3.",
  wsKey: n => `Answer key · sheet number ${n}`,
  wsAgain: n => `To print this sheet again: in the Practice section, type ${n} into the box "Sheet number" and press Print worksheet.`,
  wsBad: "Type a sheet number of up to six digits, or leave the box empty for a new sheet.",
  wsSent: n => `Worksheet number ${n} sent to print.`,
  // Quiz (name: a prefix's name; s: its symbol; p: a power of ten)
  q1: (name, s) => `What factor does the prefix <b>${name}</b> (${s}) stand for?`,
  q2: name => `What is the symbol for <b>${name}</b>?`,
  w2: (name, s) => `The symbol for ${name} is ${s}`,
  // The full stop that ends an explanation the page puts together.
  stop: ".",
  mu: ' (Greek mu; "u" is used only when µ cannot be typed)',
  caseM: " Case matters: m = milli (10⁻³), M = mega (10⁶).",
  w3: ({ x, y, p, n }) => `${x} and ${y}, so multiply by ${p}. Keep ${n} significant figure${n > 1 ? "s" : ""}.`,
  q3: (q, u) => `${q} = ? ${u}`,
  q4: q => `${q} equals…`,
  progress: (i, n, s) => `Question ${i} of ${n} · Score ${s}`,
  next: "Next question →",
  see: "See score",
  score: (s, n) => `Score: ${s} / ${n}`,
  newQuiz: "New quiz",
  missed: "What you missed",
  yours: "Your answer: ",
  rightIs: "Right answer: ",
  allRight: "Every answer right: nothing to review.",
  retry: n => n === 1 ? "Retry the missed question" : `Retry the ${n} missed`
};
