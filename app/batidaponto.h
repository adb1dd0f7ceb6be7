// The time clock's punch from the main window's "Bater Ponto": by store parameter 46 the employee
// punches at the workstation with code and fingerprint ("S"), an external time-clock program
// starts ("O"), or the daily time book opens after a supervisor's authorisation. The times are
// written per employee and day in PONTO, always the database server's.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class SqlConnection;

// What the punch reads of the session and what it opens; `padrao()` takes them from the logged
// session, the desktop and the form opener. Tests replace pieces.
struct ServicosPonto {
    std::function<bool()> logado;
    std::function<QString()> modo;  // CPL_PERFIL of the logged store's parameter 46
    std::function<bool(int funcionario)> funcionarioExiste;
    // The logged user's USU_LIVRE and the employee tied to the user (0: none).
    std::function<bool()> usuarioLivre;
    std::function<int()> funcionarioDoUsuario;
    // The one-line input box: the typed text, nothing when cancelled.
    std::function<std::optional<QString>(const QString& titulo, const QString& texto)> pedeTexto;
    // The capture form and the comparison with the employee's stored fingerprints: nothing when
    // the capture was not confirmed, else whether it matched.
    std::function<std::optional<bool>(int funcionario)> confereDigital;
    // Starts the external program (no shell); false when it could not start.
    std::function<bool(const QString& programa)> iniciaPrograma;
    QString raiz;  // the installation root
    // A supervisor's authorisation of right 286, asked afresh each time.
    std::function<bool()> autorizaSupervisor;
    std::function<void()> abreLivroPonto;  // TfPontoDiario through the form opener, module 286

    static ServicosPonto padrao(SqlConnection& con);
};

// The six punch columns by shift (M, T, N) and movement (E, S); empty for other letters.
QString colunaPonto(QChar turno, QChar movimento);

class BatidaPonto {
public:
    BatidaPonto(SqlConnection& con, ServicosPonto servicos);

    void actBaterPontoExecute();
    // Asks shift and movement and writes the server's time for the employee. The server's date
    // and time are read once, and the day's row is checked and written on that same date in one
    // transaction: a punch after midnight goes to the new day's row, never half to each.
    void RegistrarPonto(int funcionario);

private:
    void pontoDigital();
    void programaExterno();
    void livroPonto();
    SqlConnection& m_con;
    ServicosPonto m_s;
};
