// Reads a LAS file with the independent las-js reader and prints what it understood, one
// "key=value" line each, for the LAS tests to compare.
const { Las } = require('las-js');

async function main(path) {
    const las = new Las(path);
    const lines = [
        `version=${await las.version()}`,
        `wrap=${await las.wrap()}`,
        `curves=${(await las.header()).join(',')}`,
    ];
    for (const [name, p] of Object.entries(await las.wellParams())) {
        lines.push(`well.${name}=${p.unit}|${p.value}|${p.description}`);
    }
    for (const [name, p] of Object.entries(await las.curveParams())) {
        lines.push(`curve.${name}=${p.unit}|${p.description}`);
    }
    const rows = await las.data();
    lines.push(`rows=${rows.length}`);
    rows.forEach((row, i) => lines.push(`row${i}=${row.join(',')}`));
    console.log(lines.join('\n'));
}

main(process.argv[2]).catch((error) => {
    console.error(String(error));
    process.exit(1);
});
