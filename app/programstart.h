// The program's start: the single-instance test, the splash, the application-wide objects
// created one after the other in their fixed order, then the message loop.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QObject;
class SingleInstance;

class ProgramStart {
public:
    struct Entry {
        const char* instanceName;          // the global instance: dmCon, fPrincipal...
        std::function<QObject*()> create;  // runs the object's creation handler
    };

    // `lockFolder` empty: the user's runtime folder.
    explicit ProgramStart(std::vector<Entry> creationOrder, const QString& lockFolder = {});
    ~ProgramStart();  // frees the objects, the last created first

    // Reads [MenuPrincipal] AbrirVururidavo of Endereco.ini. When it is "0" and another
    // "Vururidavo" runs, says so and returns false with nothing created. Otherwise shows the
    // splash and creates every object in order.
    bool start();
    // Shows the main window and runs the message loop until it closes; the program's exit code.
    int exec();

    const std::vector<std::unique_ptr<QObject>>& objects() const { return m_objects; }

private:
    std::vector<Entry> m_order;
    std::unique_ptr<SingleInstance> m_instance;
    std::vector<std::unique_ptr<QObject>> m_objects;
};
