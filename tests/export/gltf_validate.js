// Validates a glTF file with the Khronos glTF validator and prints its issues, one a line.
//   node gltf_validate.js VALIDATOR_FOLDER FILE
// VALIDATOR_FOLDER holds node_modules/gltf-validator (scripts/install-deps.sh installs it in
// .deps/gltf-validator). Exit status: 0 no error, 1 errors, 2 the validator could not run.
const fs = require("fs");
const path = require("path");

let validator;
try {
    validator = require(path.resolve(process.argv[2], "node_modules", "gltf-validator"));
} catch (e) {
    console.log("gltf-validator is not installed in " + process.argv[2] +
                " (scripts/install-deps.sh installs it)");
    process.exit(2);
}
const file = process.argv[3];
const severities = ["error", "warning", "info", "hint"];
validator.validateBytes(new Uint8Array(fs.readFileSync(file)),
                        {uri: path.basename(file), maxIssues: 0, format: "glb"})
    .then((report) => {
        const issues = report.issues;
        for (const m of issues.messages)
            console.log(severities[m.severity] + " " + m.code + " " + (m.pointer || "") + ": " +
                        m.message);
        console.log("errors " + issues.numErrors + ", warnings " + issues.numWarnings +
                    ", infos " + issues.numInfos + ", hints " + issues.numHints);
        process.exit(issues.numErrors === 0 ? 0 : 1);
    }, (error) => {
        console.log("the validator failed: " + error);
        process.exit(2);
    });
