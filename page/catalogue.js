// BIPM, The International System of Units (SI), 9th edition (2019), and the CGPM's 2022 prefixes.
const PFX = [
  ["quetta", "Q", 30, "2022"],
  ["ronna", "R", 27, "2022"],
  ["yotta", "Y", 24, ""],
  ["zetta", "Z", 21, ""],
  ["exa", "E", 18, ""],
  ["peta", "P", 15, ""],
  ["tera", "T", 12, ""],
  ["giga", "G", 9, ""],
  ["mega", "M", 6, ""],
  ["kilo", "k", 3, ""],
  ["hecto", "h", 2, ""],
  ["deca", "da", 1, ""],
  ["", "", 0, ""],
  ["deci", "d", -1, ""],
  ["centi", "c", -2, ""],
  ["milli", "m", -3, ""],
  ["micro", "µ", -6, ""],
  ["nano", "n", -9, ""],
  ["pico", "p", -12, ""],
  ["femto", "f", -15, ""],
  ["atto", "a", -18, ""],
  ["zepto", "z", -21, ""],
  ["yocto", "y", -24, ""],
  ["ronto", "r", -27, "2022"],
  ["quecto", "q", -30, "2022"]
];
const USE = {
  "k": "kilogram (kg), kilojoule (kJ), kilopascal (kPa)",
  "M": "megajoule (MJ), megahertz (MHz)",
  "G": "gigahertz (GHz)",
  "h": "hectopascal (hPa) in weather",
  "da": "rarely used (decagram)",
  "d": "decimetre: 1 dm³ = 1 L",
  "c": "centimetre (cm), 1 cm³ = 1 mL",
  "m": "millilitre (mL), millimole (mmol), millimolar (mM)",
  "µ": "micrometre (µm), microlitre (µL), micromolar (µM)",
  "n": "nanometre (nm) for wavelengths of light",
  "p": "picometre (pm) for atomic radii and bond lengths",
  "f": "femtosecond (fs) laser chemistry",
  "T": "terabyte (TB); terawatt",
  "P": "petagram (Pg) of carbon in climate science"
};
const NAMES = {
  30: "nonillion", 27: "octillion", 24: "septillion", 21: "sextillion", 18: "quintillion",
  15: "quadrillion", 12: "trillion", 9: "billion", 6: "million", 3: "thousand", 2: "hundred", 1: "ten",
  0: "one",
  "-1": "tenth", "-2": "hundredth", "-3": "thousandth", "-6": "millionth", "-9": "billionth",
  "-12": "trillionth", "-15": "quadrillionth", "-18": "quintillionth", "-21": "sextillionth",
  "-24": "septillionth", "-27": "octillionth", "-30": "nonillionth"
};
// Where each of a language's fixed texts (its `page`) stands: a selector, and the attribute after @.
const PLACES = {
  title: "title", description: "meta[name=description]@content", brand: "h1 span",
  sections: "nav.tabs@aria-label", tabs: ".tab", download: "#dlBtn", offline: "#dlOffline",
  tableHeading: "#pane-table h2", tableName: "#pane-table [role=region]@aria-label",
  tableNotes: "#pane-table .sec > p", convertHeading: "#pane-convert h2",
  convertLabels: "#pane-convert label", valueName: "#cV@aria-label", fromName: "#cF@aria-label",
  unitName: "#cB@aria-label", toName: "#cT@aria-label", powers: "#cP option", swapTitle: "#cSw@title",
  swapName: "#cSw@aria-label", method: "#pane-convert .sec > p", ladderHeading: "#pane-ladder h2",
  ladderName: "svg.ladder@aria-label", ladderDescription: "svg.ladder@aria-description",
  steps: ".ladder text[font-size='13'], .rungs p",
  bases: ".ladder text[font-size='16'][fill='#fff'], .rungs .base b",
  ladderNote: "#pane-ladder .sec > p", ladderHeadings: "#pane-ladder h3",
  rules: "#pane-ladder .steps li", equivalences: "#pane-ladder td", practiceHeading: "#pane-practice h2",
  sheetLabel: "#pane-practice label", sheetHint: "#prSh@placeholder", printSheet: "#prWs",
  newProblem: "#prNew", answerHint: "#prA@placeholder", answerName: "#prA@aria-label", check: "#prChk",
  answerNote: "#pane-practice p.small", quizHeading: "#pane-quiz h2", quizNew: "#quizNew",
  source: "footer > span:first-child"
};
// The page's texts, a table per language from page/lang/ (scripts/page.mjs puts them here).
const TEXTS = {};
