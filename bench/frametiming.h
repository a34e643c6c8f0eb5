#ifndef FRAMETIMING_H
#define FRAMETIMING_H

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include <chrono>
#include <functional>

// Until the next painted frame of the whole window: the scene's updates are queued, so they
// are delivered before the window paints.
inline void finishFrame(QWidget *window)
{
    QCoreApplication::processEvents();
    window->repaint();
}

// An action's cost up to the next painted frame; reset, when given, brings the diagram back
// untimed after each one.
template<typename Action>
void timeToFrame(benchmark::State &state, QWidget *window, Action action,
                 const std::function<void()> &reset = nullptr)
{
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        action();
        finishFrame(window);
        state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (reset) {
            reset();
            finishFrame(window);
        }
    }
    state.SetComplexityN(state.range(0));
}

#endif // FRAMETIMING_H
