// The registers of the basic master-data module beside users and stores: the registers that
// group or equip stores, the product with its stock and prices per store, the product
// hierarchy and classifications, suppliers, payment forms and plans, the fiscal code tables
// and the other small registers. Each is a declaration; the rules no declaration can say
// (document and barcode checks, price preview, quotas) are this module's code.
#pragma once

#include "data/modules/registrosdeclarados.h"

#include <QHash>
#include <memory>

// The call-centre module's look-ups that the registers share: an application's description and a
// module with its application, each by :CODIGO.
inline constexpr char kAplicacao[] = "SELECT APL_DESCRICAO FROM APLICACOES WHERE APL_CODIGO = :CODIGO";
inline constexpr char kModuloComAplicacao[] =
    "SELECT M.MDS_DESCRICAO, M.APL_CODIGO, A.APL_DESCRICAO FROM MODULOSSISTEMA M "
    "LEFT JOIN APLICACOES A ON A.APL_CODIGO = M.APL_CODIGO WHERE M.MDS_CODIGO = :CODIGO";

class RegistrosBasicos : public RegistrosDeclarados {
public:
    RegistrosBasicos(SqlConnection& con, Register::ListResolver listas, ContextoCadastros contexto);

    // Product code of a barcode or of a reference (cdsProc, cdsProR); empty when none.
    QString produtoPorCodigoBarras(const QString& codigoBarras) const;
    QString produtoPorReferencia(const QString& referencia) const;
    // The product's grid entries (size and colour), cdsGrad.
    Dataset& cdsGrad(const QString& produto);
    // Grid stock of one grid entry in one store, cdsInfoEstg.
    Dataset& cdsInfoEstg(const QString& grade, int loja);
    // Serial numbers entered in a purchase (cdsSeri) or in a fiscal entry (cdsSeea) for a
    // product; rows typed here are saved to SERIAIS by their number.
    Dataset& cdsSeri(qint64 compra, const QString& produto);
    Dataset& cdsSeea(qint64 entrada, const QString& produto);

protected:
    void regras(const QString& stem, Register& reg) override;

private:
    void regrasProduto(Register& reg);
    void regrasFornecedor(Register& reg);
};

// The price preview of a product: the costs written into the record and the two sale prices.
struct PrevisaoPreco {
    Currency custoFiscal;  // PRO_CUSTOFISCAL
    Currency custo;        // PRO_PRCCUSTO
    Currency preco1;
    Currency preco2;
};
struct DadosPrevisaoPreco {
    Currency compra, ipi, freteFiscal, freteAvulso, icmsAntecipado;
    Currency despAdm, despVariaveis;  // of the logged store
    Currency margemVista, margemPrazo, difIcmsFornecedor;
    Currency montagem, entrega;
};
// Throws ValidationError when a percentage of 100 would divide by zero.
PrevisaoPreco previsaoPreco(const DadosPrevisaoPreco& d);
