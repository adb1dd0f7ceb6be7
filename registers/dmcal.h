// Call-centre data module; application-wide, kept from start-up to exit. Its attendances and
// demands are declared registers; it adds the customer's blocking, the side panels of an
// attendance and the listing datasets.
#pragma once

#include "core/currency.h"
#include "data/appinstance.h"
#include "data/modules/registrosdeclarados.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class SqlConnection;
class SqlFilter;
class SqlProvider;

class TdmCal : public QObject, public AppInstance<TdmCal> {
    Q_OBJECT
public:
    // On the main connection and the logged session's lists, built on first use.
    explicit TdmCal(QObject* owner = nullptr);
    // `basicos` holds the service channels' register ("Frma").
    TdmCal(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto,
           RegistrosDeclarados& basicos, QObject* owner = nullptr);
    ~TdmCal() override;

    // The registers by stem: "Calc" (attendance), "Cdem" (demand, its items cdsItcd).
    RegistrosDeclarados& registros();
    Register& registro(const QString& stem);
    Dataset& cdsCalc() { return registro(QStringLiteral("Calc")).cds(); }
    Dataset& cdsCdem() { return registro(QStringLiteral("Cdem")).cds(); }
    Dataset& cdsItcd() { return registro(QStringLiteral("Cdem")).detail(QStringLiteral("Itcd")); }
    // The service channels (the basic module's register; a new one's code goes to UltimoNumeroGerado).
    Register& registroFata();
    Dataset& cdsFata() { return registroFata().cds(); }

    // The side panels of an attendance, each reopened on one customer.
    Dataset& cdsVend(qint64 cliente);
    Dataset& cdsPass(qint64 cliente);
    // Open titles overdue by more than parameter 374 of their own store (a store without it: none).
    Dataset& cdsRece(qint64 cliente);
    // The panel as last opened (null before its first use).
    Dataset* painel(const QString& nome) const;

    // The listing datasets: cdsCalc01, cdsCalc02, cdsCalc03 and cdsCdem01, reopened on the listing
    // form's conditions (fixed fragments with bound values, joined by AND).
    enum class Listagem { Calc01, Calc02, Calc03, Cdem01 };
    Dataset& abreListagem(Listagem qual, const SqlFilter& condicoes);

    // "PENDENTE", "CANCELADO", "FINALIZADO" for "P", "C", "F"; nothing otherwise.
    static QString textoStatus(const QString& codigo);
    // Quantity times price at four places, ties to even (the record and the table keep two).
    static Currency totalItem(Currency qtde, Currency preco);

    // Raised by the customer check of an attendance when a title is overdue for at least the
    // days of parameter 390; the attendance form clears it before adding or changing.
    bool lAtrasoAcimaLimite = false;
    // Step after the customer check: the customer's ten latest attendances in the search list.
    // Default: Tdmp2::PesquisaCallCenter.
    std::function<void(qint64 cliente)> pesquisaRecentes;

    // The application look-up: APL_DESCRICAO of an application; empty when there is none.
    static QString aplicacao(SqlConnection& con, qint64 aplCodigo);
    // The module look-up: MDS_DESCRICAO, APL_CODIGO and APL_DESCRICAO of a module; found false
    // when there is none.
    struct Modulo {
        bool found = false;
        QString descricao;
        QVariant aplCodigo;
        QString aplDescricao;
    };
    static Modulo modulo(SqlConnection& con, qint64 mdsCodigo);

private:
    class Registros;
    struct Consulta;
    struct ValidacaoCodigo;
    QList<ValidacaoCodigo> validacoes();
    Dataset& consulta(const QString& nome, const QString& sql, const QList<QPair<QString, QVariant>>& valores);
    void validaClienteAtendimento(Dataset& calc, const QVariant& codigo);

    SqlConnection* m_con = nullptr;
    RegistrosDeclarados* m_basicos = nullptr;
    std::unique_ptr<Registros> m_registros;
    QHash<QString, std::shared_ptr<Consulta>> m_consultas;
};

inline TdmCal& dmCal() { return TdmCal::instance("dmCal"); }
