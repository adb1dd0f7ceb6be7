// The connection data module: reads the workstation settings, connects to the server database
// (or falls back to the local one) and runs the schema upgrade; holds the one main connection
// `sqlCon`, the generator reader, the one-field lookups and the display texts of code fields.
#pragma once

#include "data/appinstance.h"
#include "data/dataset/sqlconnection.h"
#include "data/fb/attachment.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <memory>

class DbValue;
class TConexao;

// The workstation settings of Endereco.ini (in the EXEC folder) that the program reads at start.
struct ConfigEndereco {
    QString sCaminho;         // [BD] CAMINHO: the server's (or an embedded) database
    QString sCaminhoPDV;      // [BD] CAMINHOPDV: the local database; empty when there is none
    QString sMensagem;        // [MSN] MENSAGEM
    QString sMensagemRet;     // [MSN] MENSAGEMRET
    QString sFormaPagamento;  // [MSN] FORMAPAGAMENTO
    QString sMarca;           // [MAR] MARCA
    QString sEmbalagem;       // [EMB] EMBALAGEM
    QString sIdSenha;         // [PSW] ID: one password identifier, or two joined by "|"
    QString sVincula;         // [MSN] VINCULA; "NAO" when empty
    QString sCaminhoGed;      // [BD] CAMINHOGED: the document folder
    QString sSms;             // [TERMINAL] SMS; "NAO" when empty
    QString sPortaInf;        // [TERMINAL] PORTAINF; "LPT1" when empty
    QString sIdImpressora;    // [TERMINAL] IDIMPRESSORA
    // Credentials that are settings, never code: their defaults are the system's.
    QString sUsuarioBanco;    // [BD] USUARIO; "sysdba" when empty
    QString sSenhaPDV;        // [BD] SENHAPDV (may be stored encrypted); "qzvrtplom" when empty
    // [BD] TEMPOCONEXAO: seconds to wait for a server to answer an opening; 15 when empty.
    int iTempoConexao = 15;
    ConnectionParams ravo;    // [RAVO] SERVIDOR, PORTA, BANCO, USUARIO, SENHA: the notification database

    static ConfigEndereco ler(const QString& fileName);
};

class TdmCon : public QObject, public AppInstance<TdmCon> {
    Q_OBJECT
public:
    // Runs the start-up sequence (DataModuleCreate): settings, password, connection.
    explicit TdmCon(QObject* owner = nullptr);
    ~TdmCon() override;

    static QString arquivoEndereco();  // EXEC/Endereco.ini

    void DataModuleCreate();
    // Mode 1 the server database ([BD] CAMINHO), 2 the local one ([BD] CAMINHOPDV). Opens
    // sqlCon and runs the schema upgrade. False only when the database could not be opened:
    // a failed upgrade is reported and leaves the connection open.
    bool ConectarBanco(int Modo);
    // The password of the first (Modo 1) or second identifier of [PSW] ID.
    void ObterSenhaBanco(int Modo);
    void LerEndereco();

    const ConfigEndereco& config() const { return m_config; }
    const QString& sSenhaBanco() const { return m_sSenhaBanco; }
    bool lConectado() const { return m_lConectado; }
    bool lModoLocal() const { return m_lModoLocal; }
    // The database's text of the last failed opening (never shown at start-up).
    const QString& ultimoErroConexao() const { return m_ultimoErroConexao; }
    // The failed upgrade's text, when the last opening's upgrade did not finish.
    const QString& ultimoErroAtualizacao() const { return m_ultimoErroAtualizacao; }

    bool conectado() const;
    // The main connection. Throws DbError when it is not open.
    Attachment& sqlCon();
    // sqlCon as the data modules use it, with the program-wide transaction (TransacaoGlobal).
    SqlConnection& conexao() { return m_conexao; }
    void fechaConexao();

    // Advances the generator and returns its new value. Throws DbError (a bad name too).
    qint64 GetNewGenerator(const QString& GenName);

    // One-field lookups: the field of the first row as text, empty when there is none. Names
    // must be identifiers; the key goes as a parameter. A failure shows its text and gives "".
    QString getPesq1(const QString& sTabela, const QString& sCampo, qint64 iCodigo);
    QString getPesqN(const QString& sTabela, const QString& sCampo, qint64 iCodigo);
    QString getPesqA(const QString& sTabela, const QString& sCampo, const QString& sCampoCondicao,
                     const QString& sCodigo);
    QString getPesqAA(const QString& sTabela, const QString& sCampo, const QString& sCampoCondicao,
                      const QString& sCodigo);

    // Display texts of code fields (their text handlers); a value outside the list shows "".
    static QString MostraID(const QVariant& value);  // a provisional negative key shows nothing
    static QString MostraSN(const QVariant& value);
    static QString MostraST(const QVariant& value);
    static QString MostraTP(const QVariant& value);

    // qrData: the server's date and time.
    struct DataHora {
        QDate data;
        QTime hora;
    };
    DataHora qrData();
    // qrAnoMes: runs the database procedure ATUAL_VAL for a year-month.
    void qrAnoMes(int anoMes);
    // qrTabe: the user tables (and views) of the database.
    QStringList qrTabe();

    // The local point-of-sale connection (FDConexao) and its queries qrSaia/qrItsa.
    // Fills the parameters from the connection object; a failure shows "Erro ao carregar
    // parâmetros de conexão!" with the reason and leaves the parameters empty.
    bool FDConexaoBeforeConnect(TConexao& conexao, ConnectionParams& params);
    // Fills the parameters, then opens; false when either failed (the reason was shown or is
    // in ultimoErroConexao()).
    bool abreFDConexao(TConexao& conexao);
    void fechaFDConexao();
    Attachment& FDConexao();  // throws DbError when it is not open
    static const QString& sqlSaia();  // one SAIDAS_APOIO row by :SDA_NUMERO, with its customer
    static const QString& sqlItsa();  // its items, by :SDA_NUMERO
    // The hosted notification database's connection (FDConexaoRavo); empty database when the
    // settings name none.
    ConnectionParams FDConexaoRavo() const { return m_config.ravo; }

private:
    void trocaIdentificadores();
    // Runs the schema upgrade on sqlCon; the reason it stopped, or empty when it finished.
    QString atualizarBanco();
    static QString textoAusentes(const QStringList& ausentes, const QString& arquivoLog, bool logNaoGravado = false);
    void registrarFalhaConexao(const QString& banco, const QString& mensagem);
    QString pesquisa(const QStringList& nomes, const QString& sql, const QString& parametro, const DbValue& valor,
                     const QString& rotina);

    ConfigEndereco m_config;
    QString m_sSenhaBanco;
    bool m_lConectado = false;
    bool m_lModoLocal = false;
    QString m_ultimoErroConexao;
    QString m_ultimoErroAtualizacao;
    Attachment m_sqlCon;
    Attachment m_fdConexao;
    SqlConnection m_conexao{[this]() -> Attachment& { return sqlCon(); }};
};

inline TdmCon& dmCon() { return TdmCon::instance("dmCon"); }
