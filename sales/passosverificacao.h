// Ordered checks of a recording (the DAV header, an item, the close-out): each step names the
// condition that stops it, its message, the field to focus, the right a supervisor may give to let
// it pass and the log row written when one did. The first step that is not let through stops all.
#pragma once

#include <QString>
#include <functional>
#include <span>

struct PassoVerificacao {
    std::function<bool()> aplica;       // true: this step refuses (or asks a supervisor)
    std::function<QString()> mensagem;  // shown first; empty: nothing shown
    QString foco;                       // the field to focus on a refusal
    int direito = 0;                    // above 0: a supervisor holding it lets the step pass
    std::function<QString()> log;       // the log text when a supervisor let it pass; unset: none
    std::function<void()> aoRecusar;    // what a refusal does to the row (a corrected value)
    bool soInforma = false;             // the message only informs: the sequence goes on
};

struct DesfechoPassos {
    enum Tipo { Segue, Para, Recusado };
    Tipo tipo = Segue;
    int passo = -1;  // the index of the step that stopped
    QString foco;
    bool ok() const { return tipo == Segue; }
};

// What the engine asks of the session: a supervisor for a right, and a log row written; a log that
// cannot be written stops the sequence too.
struct PortasPassos {
    std::function<bool(int direito)> autoriza;
    std::function<bool(const QString& texto)> gravaLog;
};

DesfechoPassos executaPassos(std::span<const PassoVerificacao> passos, const PortasPassos& portas);
