// The tax code tables and the fiscal reference registers of the "EFD" menu (and the
// municipalities and countries of the customer register): each window is its register's
// declaration on the base register form, plus the few rules only it has.
#pragma once

#include "app/fmodelo.h"

#include <functional>

class FormRegistry;
class RegistrosDeclarados;

// One declared register of a module on the base form.
class TfTabelaFiscal : public TfModelo {
    Q_OBJECT
public:
    TfTabelaFiscal(RegistrosDeclarados& registros, const QString& stem, SqlConnection& con, QWidget* parent = nullptr);

protected:
    // Lines of a note under the fields of the data page.
    void observacao(const QStringList& linhas);
};

#define DZ_TABELA_FISCAL(Classe, Stem)                                                                  \
    class Classe : public TfTabelaFiscal {                                                              \
    public:                                                                                             \
        Classe(RegistrosDeclarados& r, SqlConnection& c, QWidget* p = nullptr)                         \
            : TfTabelaFiscal(r, QStringLiteral(Stem), c, p) {}                                          \
    };

DZ_TABELA_FISCAL(TfICMS, "Icms")
DZ_TABELA_FISCAL(TfIPI, "Ipis")
DZ_TABELA_FISCAL(TfPIS, "Piss")
DZ_TABELA_FISCAL(TfCOFINS, "Cofi")
DZ_TABELA_FISCAL(TfCST_IBSCBS, "Cicb")
DZ_TABELA_FISCAL(TfTabelaCEST, "Cist")
DZ_TABELA_FISCAL(TfNaturezasReceitas, "Cnre")
DZ_TABELA_FISCAL(TfUnidadesFederativas, "Udfe")
DZ_TABELA_FISCAL(TfMunicipios, "Muni")
DZ_TABELA_FISCAL(TfPaises, "Pais")
DZ_TABELA_FISCAL(TfCodAtivProdServicos, "Caps")

#undef DZ_TABELA_FISCAL

// The classification codes: a button beside the CST opens the CST register itself.
class TfCodigosClassifTributaria_IBSCBS : public TfTabelaFiscal {
    Q_OBJECT
public:
    // `abreCst` opens the CST register (through the form opener, right 86).
    TfCodigosClassifTributaria_IBSCBS(RegistrosDeclarados& registros, SqlConnection& con,
                                      std::function<void()> abreCst, QWidget* parent = nullptr);
    void btnCST_IBSCBSClick();

private:
    std::function<void()> m_abreCst;
};

// The two adjustment-code tables, each with the note on where its codes come from.
class TfTabCodAjuApuIcms : public TfTabelaFiscal {
    Q_OBJECT
public:
    TfTabCodAjuApuIcms(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
};

class TfTabCodAjuApuIPI : public TfTabelaFiscal {
    Q_OBJECT
public:
    TfTabCodAjuApuIPI(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
};

// A new AIDF belongs to the logged user's store.
class TfAIDF : public TfTabelaFiscal {
    Q_OBJECT
public:
    TfAIDF(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
    void btnAdicionarClick() override;
};

// The natures of operation: a typed identifier, defaults of a new nature, and F12 by the CFOP's
// identifier with its own texts.
class TfNaturezasFiscais : public TfTabelaFiscal {
    Q_OBJECT
public:
    TfNaturezasFiscais(RegistrosDeclarados& registros, SqlConnection& con, QWidget* parent = nullptr);
    void btnAdicionarClick() override;
    void localizaCodigo(const QString& texto) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Registers every window above by class name. `basicos`, `clientes` and `fiscais` give the
// modules that hold the registers (the master-data, the customer and the fiscal module).
void registraTabelasFiscais(FormRegistry& registro, std::function<SqlConnection&()> con,
                            std::function<RegistrosDeclarados&()> basicos,
                            std::function<RegistrosDeclarados&()> clientes,
                            std::function<RegistrosDeclarados&()> fiscais);
