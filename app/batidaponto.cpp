#include "app/batidaponto.h"

#include "app/formopener.h"
#include "core/dialogs.h"
#include "core/paths.h"
#include "data/dataset/dataset.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/dberror.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/modules/dma.h"
#include "data/modules/registrosdeclarados.h"
#include "platform/fingerprintreader.h"
#include "data/dataset/datasethelpers.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString& kFalhou = kTransacoesNaoEfetivadas;

}  // namespace

QString colunaPonto(QChar turno, QChar movimento)
{
    const char* turnos[][2] = {{"M", "MANHA"}, {"T", "TARDE"}, {"N", "NOITE"}};
    for (const auto& [letra, nome] : turnos) {
        if (turno != QLatin1Char(letra[0]))
            continue;
        if (movimento == u'E')
            return u"PON_HORA_ENTRADA_"_s + QLatin1String(nome);
        if (movimento == u'S')
            return u"PON_HORA_SAIDA_"_s + QLatin1String(nome);
    }
    return {};
}

ServicosPonto ServicosPonto::padrao(SqlConnection& con)
{
    ServicosPonto s;
    s.logado = [] { return Tdma::exists() && dma().sessao().logged(); };
    s.modo = [] {
        try {
            return dma().cache(u"cdsCplo"_s)
                .lookup(u"LOJ_CODIGO;PFL_CODIGO"_s, {dma().sessao().loja, 46}, u"CPL_PERFIL"_s)
                .toString()
                .trimmed();
        } catch (const DatasetError&) {
            return QString();  // no parameter list: the daily time book
        }
    };
    s.funcionarioExiste = [&con](int f) {
        return !primeiroValor(con, u"SELECT FUN_CODIGO FROM FUNCIONARIOS WHERE FUN_CODIGO = :CODIGO"_s, f).isEmpty();
    };
    s.usuarioLivre = [&con] {
        return primeiroValor(con, u"SELECT USU_LIVRE FROM USUARIOS WHERE USU_CODIGO = :CODIGO"_s,
                             dma().sessao().usuario).trimmed() == u"S"_s;
    };
    s.funcionarioDoUsuario = [&con] {
        return primeiroValor(con, u"SELECT FUN_CODIGO FROM USUARIOS WHERE USU_CODIGO = :CODIGO"_s,
                             dma().sessao().usuario).toInt();
    };
    s.pedeTexto = [](const QString& titulo, const QString& texto) { return PedeTexto(titulo, texto); };
    // No fingerprint reader on this platform: the capture is never confirmed, and says why.
    s.confereDigital = [](int) -> std::optional<bool> {
        NoFingerprintReader leitor;
        QString erro;
        if (!leitor.captura(&erro))
            MostraMensagem(erro);
        return std::nullopt;
    };
    s.iniciaPrograma = [](const QString& programa) {
        return QProcess::startDetached(programa, {}, QFileInfo(programa).absolutePath());
    };
    s.raiz = Paths::root();
    s.autorizaSupervisor = [&con] { return SolicitaSenhaPerfil(con, u"USU_PERFIS"_s, 286, 286); };
    s.abreLivroPonto = [] {
        MostraMensagem(u"Ponto Diário: janela ainda não disponível nesta versão."_s);
    };
    return s;
}

BatidaPonto::BatidaPonto(SqlConnection& con, ServicosPonto servicos) : m_con(con), m_s(std::move(servicos)) {}

void BatidaPonto::actBaterPontoExecute()
{
    if (!m_s.logado()) {
        MostraMensagem(u"Nenhum usuário logado!!"_s);
        return;
    }
    const QString modo = m_s.modo();
    if (modo == u"S"_s)
        pontoDigital();
    else if (modo == u"O"_s)
        programaExterno();
    else
        livroPonto();
}

void BatidaPonto::pontoDigital()
{
    const std::optional<QString> codigo = m_s.pedeTexto(u"Localizar"_s, u"Informe o Código:"_s);
    if (!codigo)
        return;
    bool ok = false;
    const int funcionario = codigo->trimmed().toInt(&ok);
    if (!ok) {
        MostraMensagem(u"'%1' não é um valor inteiro válido"_s.arg(*codigo));
        return;
    }
    if (!m_s.funcionarioExiste(funcionario)) {
        MostraMensagem(u"Funcionário Não Cadastrado"_s);
        return;
    }
    const std::optional<bool> confere = m_s.confereDigital(funcionario);
    if (!confere)
        return;
    if (!*confere) {
        MostraMensagem(u"Digital não confere"_s);
        return;
    }
    RegistrarPonto(funcionario);
}

void BatidaPonto::programaExterno()
{
    const int funcionario = m_s.funcionarioDoUsuario();
    if (!m_s.usuarioLivre() && funcionario > 0) {
        QString completo;
        try {
            completo = primeiroValor(m_con,
                                     u"SELECT 'S' FROM PONTO WHERE PON_DATA = CURRENT_DATE AND FUN_CODIGO = :CODIGO "
                                     u"AND PON_HORA_ENTRADA_MANHA IS NOT NULL AND PON_HORA_SAIDA_MANHA IS NOT NULL "
                                     u"AND PON_HORA_ENTRADA_TARDE IS NOT NULL AND PON_HORA_SAIDA_TARDE IS NOT NULL"_s,
                                     funcionario);
        } catch (const DbError& e) {
            MostraMensagem(kFalhou + u"\n"_s + e.message());
            return;
        }
        if (completo == u"S"_s) {
            MostraMensagem(u"Usuário já efetuou todas as batidas do ponto"_s);
            return;
        }
    }
    const QString programa = Paths::resolve(m_s.raiz, u"exec/ponto.exe"_s);
    if (!QFileInfo::exists(programa)) {
        MostraMensagem(u"Arquivo Ponto.exe"_s);
        return;
    }
    if (!m_s.iniciaPrograma(programa))
        MostraMensagem(u"Não foi possível iniciar "_s + programa);
}

void BatidaPonto::livroPonto()
{
    // The answer is asked afresh: an earlier authorisation never opens the book.
    if (m_s.autorizaSupervisor())
        m_s.abreLivroPonto();
    else
        MostraMensagem(u"Acesso Negado!"_s);
}

void BatidaPonto::RegistrarPonto(int funcionario)
{
    const std::optional<QString> turno =
        m_s.pedeTexto(u"TURNO DE TRABALHO"_s, u"Informe: [ M ]anhã - [ T ]arde  - [ N ]oite:"_s);
    if (!turno || turno->size() != 1 || colunaPonto(turno->toUpper().at(0), u'E').isEmpty())
        return;
    const std::optional<QString> movimento = m_s.pedeTexto(u"MOVIMENTO"_s, u"Informe: [ E ]ntrada - [ S ]aída"_s);
    if (!movimento || movimento->size() != 1)
        return;
    const QChar t = turno->toUpper().at(0);
    const QChar m = movimento->toUpper().at(0);
    const QString coluna = colunaPonto(t, m);
    if (coluna.isEmpty())
        return;
    const QString entrada = colunaPonto(t, u'E');

    std::unique_ptr<Transaction> tx;
    QDate data;
    QTime hora;
    try {
        tx = std::make_unique<Transaction>(m_con.attachment());
        Statement agora(*tx, u"SELECT CURRENT_DATE AS DATA, CURRENT_TIME AS HORA FROM RDB$DATABASE"_s);
        agora.execute();
        agora.fetch();
        data = agora.asDate("DATA");
        hora = agora.asTime("HORA");
    } catch (const DbError& e) {
        MostraMensagem(u"Transação não realizada no banco de dados. "_s + e.message());
        return;
    }

    int escritas = 0;
    bool nova = false;
    try {
        // The day's row of that same server date, locked until the write is committed.
        Statement linha(*tx, u"SELECT %1, %2 FROM PONTO WHERE PON_DATA = :DATA AND FUN_CODIGO = :FUN WITH LOCK"_s
                                 .arg(coluna, entrada));
        linha.bind("DATA", data);
        linha.bind("FUN", funcionario);
        linha.execute();
        if (!linha.fetch()) {
            Statement insere(*tx, u"INSERT INTO PONTO (PON_DATA, FUN_CODIGO, %1) VALUES (:DATA, :FUN, :HORA)"_s.arg(coluna));
            insere.bind("DATA", data);
            insere.bind("FUN", funcionario);
            insere.bind("HORA", hora);
            insere.execute();
            nova = true;
        } else {
            if (!linha.isNull(0)) {
                MostraMensagem(u"Ponto já efetuado!"_s);
                return;
            }
            // An exit without its entry records both at once.
            const bool ambas = m == u'S' && linha.isNull(1);
            linha.close();
            const QString sets = ambas ? u"%1 = :HORA, %2 = :HORA"_s.arg(coluna, entrada) : coluna + u" = :HORA"_s;
            Statement grava(*tx, u"UPDATE PONTO SET %1 WHERE PON_DATA = :DATA AND FUN_CODIGO = :FUN"_s.arg(sets));
            grava.bind("HORA", hora);
            grava.bind("DATA", data);
            grava.bind("FUN", funcionario);
            grava.execute();
            escritas = ambas ? 2 : 1;
        }
        tx->commit();
    } catch (const DbError& e) {
        MostraMensagem(kFalhou + u"\n"_s + e.message());
        return;
    }
    if (nova) {
        MostraMensagem(u"Ponto efetuado com sucesso ! "_s);
        return;
    }
    for (int i = 0; i < escritas; ++i)
        MostraMensagem(u"Ponto efetuado com sucesso!!"_s);
}
