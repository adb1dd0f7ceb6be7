// Uniprime (bank 099, slips printed as 099-X): Bradesco's layout under its own number. The CNAB
// 400 remittance (header, detail with the first message line, a type 2 record for the other
// lines), the layout's CNAB 400 return and its own CNAB 240 return. The banks built on it
// (Sisprime, the Cresol classes) lay their changed fields over these record tables.
#pragma once

#include "finance/boleto/cnabrecord.h"
#include "finance/boleto/virubancolayoutbradesco.h"

class TVIRuBancoUniprime : public TVIRuBancoLayoutBradesco {
public:
    explicit TVIRuBancoUniprime(TVIRuBanco& owner);

    // With the bank's own number of an empty or (when the bank issues) all-zero nosso número: "0".
    void DefineNossoNumeroRemessa(const TVIRuTitulo& titulo, QString& nossoNumero, QString& digito) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    // The detail and, with messages, its type 2 record, both built before either is appended.
    void GerarRegistroTransacao400(TVIRuTitulo& titulo, QStringList& remessa) override;

    // Gaps and overlaps of the bank's record tables (empty when every table is whole).
    static QStringList ProblemasDeLayout();

    // What the records of one title are made from.
    struct Registro400 {
        const TVIRuBancoUniprime* banco;
        const TVIRuTitulo* titulo;
        const TVIRuCedente* cedente;
        QString nossoNumero;
        QString digito;
        QString ocorrencia;
        QString especie;
        QString instrucoes;
        QString tipoSacado;
        Currency multa;     // percentage
        int linhas;         // lines already in the remittance
    };
    struct Header400 {
        const TVIRuBancoUniprime* banco;
        const TVIRuCedente* cedente;
        int numeroRemessa;
        QDate hoje;
    };

protected:
    // Whether CNAB 240 returns are read Uniprime's way; a bank built on it may keep the common reader.
    virtual bool LeRetorno240Proprio() const { return true; }
    void LerCabecalhoRetorno240(const Cnab::LineReader& header) override;
    void LerSegmentoTRetorno240(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;
    int DefinePosicaoNossoNumeroRetorno() override;
    // Every motive of a segment T that is not blank, 00 included.
    void DefineRejeicaoComplementoRetorno(const Cnab::LineReader& linha, TVIRuTitulo& titulo) override;

    // The pieces of the detail a bank built on this one words its own way.
    virtual QString CodigoRemessa400(TVIRuTipoOcorrencia tipo) const;
    virtual QString EspecieRemessa400(const TVIRuTitulo& titulo) const;
    virtual QString InstrucoesRemessa400(const TVIRuTitulo& titulo, const QString& ocorrencia) const;
    virtual Currency MultaRemessa400(const TVIRuTitulo& titulo) const;
    // The records from the prepared values (the detail, and the type 2 record or an empty text).
    virtual QString MontarHeader400(const Header400& ctx) const;
    virtual QString MontarDetalhe400(const Registro400& ctx) const;
    virtual QString MontarMensagem400(const Registro400& ctx) const;

    static std::span<const Cnab::Field<Header400>> CamposHeader400();
    static std::span<const Cnab::Field<Registro400>> CamposDetalhe400();
    static std::span<const Cnab::Field<Registro400>> CamposMensagem400();
};
