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
// The page's texts, a table per language from page/lang/ (scripts/page.mjs puts them here).
const TEXTS = {};
