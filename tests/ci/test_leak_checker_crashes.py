"""The sorting of a sanitizer run's failed tests (.ci/leak-checker-crashes), on ctest logs written
as ctest --output-on-failure writes them (tests/fixtures/ci/): only a test whose checks passed and
whose leak check then crashed is run again; any other failure fails the run."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", ".ci", "leak-checker-crashes")
LOGS = os.path.join(HERE, "..", "fixtures", "ci")

RERUN, FAIL, NO_FAILED_TEST = 0, 1, 2

# log, exit status, the numbers to run again (standard output), the tests named as failed
# (standard error).
CASES = [
    ("crash-alone.log", RERUN, "3", []),
    ("two-crashes.log", RERUN, "9,4", []),
    ("failed-check-then-crash.log", FAIL, "", ["#2 FleetStatusWindow.EachAerodromeShowsItsOwnPanel"]),
    # Two checks passed beside the failed one: a failure all the same.
    ("some-checks-failed-then-crash.log", FAIL, "", ["#2 FleetStatusWindow.EachAerodromeShowsItsOwnPanel"]),
    ("leak-report.log", FAIL, "", ["#1 Shutdown.OffersOnlyTheExportFilesOfThisRun"]),
    ("sanitizer-report-then-crash.log", FAIL, "",
     ["#1 ExitWindow.OuiRemovesEveryFileARunWroteIntoCouloirAndNothingElse"]),
    ("runtime-error-then-crash.log", FAIL, "", ["#1 RemarksWindow.TheProgrammeReportShowsEachRemark"]),
    # No check ran (a test gone since ctest listed it): nothing passed.
    ("no-check-ran-then-crash.log", FAIL, "",
     ["#1 ExitWindow.OuiRemovesEveryFileARunWroteIntoCouloirAndNothingElse"]),
    # A crash beside a real failure: the run fails, whatever a second run of the crash would say.
    ("crash-beside-a-failure.log", FAIL, "2", ["#5 Shutdown.OffersOnlyTheExportFilesOfThisRun"]),
    # Checks passed, then the process ended on something other than the leak checker's crash (an
    # abort): a failure, not run again.
    ("crash-after-checks-passed.log", FAIL, "",
     ["#2 ExitWindow.OuiRemovesEveryFileARunWroteIntoCouloirAndNothingElse"]),
    ("all-passed.log", NO_FAILED_TEST, "", []),
]


class LeakCheckerCrashes(unittest.TestCase):
    def test_sorts_each_log(self):
        for log, status, rerun, failed in CASES:
            with self.subTest(log=log):
                run = subprocess.run([sys.executable, SCRIPT, os.path.join(LOGS, log)],
                                     capture_output=True, text=True, check=False)
                self.assertEqual(run.returncode, status, run.stderr)
                self.assertEqual(run.stdout.strip(), rerun)
                named = [line.removeprefix("failed: ") for line in run.stderr.splitlines()]
                self.assertEqual(named, failed)


if __name__ == "__main__":
    unittest.main()
