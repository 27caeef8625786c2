/*
 * Runs as one of two kinds of process. Without arguments or with --tiny, it writes three studies
 * and, in each round, starts itself with --once for every session to be measured. With --once, it
 * runs a single session and prints the figures as lines of text. The parent gathers those lines
 * over all rounds and prints one report of their medians. Results go to standard output, progress
 * and errors to standard error, so that the parent can parse what a session prints.
 */
#include "bench/Meters.h"
#include "bench/Report.h"
#include "bench/Session.h"
#include "platform/core/Errors.h"
#include "tools/driver/WindowDriver.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace Kelvor::Bench {
namespace {

constexpr auto Usage = R"(Usage: kelvor_bench [--tiny | --once FOLDER FILES TRANSITIONS POINTS]

Measures speed and memory on studies that it writes to the temporary folder (5 GB) and removes again.
  --tiny  one round on a very small study, whose figures mean nothing
  --once  for a profiler: one session on the study in FOLDER, which is written if it is missing, and kept
)";

ExampleStudy::Options StudyOf(int files, int transitions, int points)
{
    return {.files = files, .transitions = transitions, .points = points, .standards = 8, .internalStandards = 20};
}

/// A study on disk, for as long as this lives.
class TemporaryStudy {
public:
    explicit TemporaryStudy(const ExampleStudy::Options& options) : _options(options)
    {
        // The folder is created with the members, before this body runs; its destructor removes it
        // together with the study.
        if (!_folder.isValid())
            throw Platform::IOError(_folder.errorString().toStdString());
        _study = ExampleStudy::Write(_folder.path().toStdString(), options);
    }

    const ExampleStudy::Study& Study() const { return _study; }

    /// In a new process, so that memory is as fresh as the floor's, and as Qt takes its scale only at the start.
    void MeasureSession(Figures& figures, int scale = 1) const
    {
        // The child inherits this variable. It also stays set in this process, so it is written
        // for every session: the default of 1 undoes the 2 that the previous round ended with.
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
        QProcess session;
        // Errors of the session appear at once, while its standard output is kept for the figures.
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(QCoreApplication::applicationFilePath(),
                      {"--once", _folder.path(), QString::number(_options.files), QString::number(_options.transitions),
                       QString::number(_options.points)});
        // The -1 waits without a time limit. A session that reported an error exits with a failure
        // code, and its figures are then dropped rather than mixed into the medians.
        if (!session.waitForFinished(-1) || session.exitStatus() != QProcess::NormalExit || session.exitCode() != 0)
            throw Platform::Error("A session has failed.");
        std::istringstream output(session.readAllStandardOutput().toStdString());
        figures.Read(output);
    }

private:
    ExampleStudy::Options _options;
    QTemporaryDir _folder;
    ExampleStudy::Study _study;
};

void MeasureAndReport(int files, int transitions, int points, int rounds)
{
    // All three studies stay on disk until the report is printed. The second and third each double
    // one dimension, so that a ratio to the reference shows how the time grows with that dimension
    // alone.
    const TemporaryStudy reference(StudyOf(files, transitions, points));
    const TemporaryStudy twiceTheFiles(StudyOf(2 * files, transitions, points));
    const TemporaryStudy twiceTheTransitions(StudyOf(files, 2 * transitions, points));

    // Each round measures everything, so that a slow minute of the machine falls on both sides of each ratio.
    Results results;
    for (int round = 1; round <= rounds; ++round) {
        std::cerr << "Round " << round << " of " << rounds << '\n';
        // The floor is taken in this process and for the reference only, as the report relates the
        // other studies to the reference's own times.
        MeasureFloor(reference.Study(), results.reference);
        reference.MeasureSession(results.reference);
        twiceTheFiles.MeasureSession(results.twiceTheFiles);
        twiceTheTransitions.MeasureSession(results.twiceTheTransitions);
        reference.MeasureSession(results.doubleScale, 2);
    }
    std::cout << files << " files × " << transitions << " transitions × " << points << " points, on "
              << QThread::idealThreadCount() << " cores; medians of " << rounds << " rounds.\n\n"
              << Report(results);
}

int RunSession(const std::string& folder, const ExampleStudy::Options& options)
{
    // The targets file tells whether the study has been written: if it exists, the folder is used
    // as it is, whatever the numbers on the command line.
    const ExampleStudy::Study study = ExampleStudy::Describe(folder, options);
    if (!std::filesystem::exists(study.targetsPath))
        ExampleStudy::Write(folder, options);

    bool hasFailed = false;
    // A reported error does not stop the session. It is remembered here and turns into the exit
    // code, which the parent checks.
    Platform::SetErrorReporter([&](const std::string& error) {
        std::cerr << error << '\n';
        hasFailed = true;
    });
    MeasureSession(study).Write(std::cout);
    // The reporter refers to a local variable, so it must not outlive this function.
    Platform::SetErrorReporter(nullptr);
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int Run(const QStringList& arguments)
{
    if (arguments.size() == 5 && arguments[0] == "--once")
        return RunSession(arguments[1].toStdString(),
                          StudyOf(arguments[2].toInt(), arguments[3].toInt(), arguments[4].toInt()));

    if (arguments.isEmpty()) {
        MeasureAndReport(200, 1000, 300, 5);
    } else if (arguments == QStringList{"--tiny"}) {
        MeasureAndReport(10, 30, 100, 1);
    } else {
        std::cerr << Usage;
        // Tells a wrong command line from a measurement that failed.
        return 2;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Kelvor::Bench

int main(int argc, char** argv)
{
    // Must come before the QApplication, which chooses its display when it is constructed.
    Driver::UseOffScreenDisplay();
    const QApplication application(argc, argv);
    try {
        return Kelvor::Bench::Run(QCoreApplication::arguments().mid(1));
    } catch (...) {
        std::cerr << "kelvor_bench: " << Platform::Describe(std::current_exception()) << '\n';
        return EXIT_FAILURE;
    }
}
