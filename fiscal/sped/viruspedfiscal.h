// The SPED EFD ICMS/IPI file of one period: the block writers, their order in the file,
// the 9900 registrations from the writers' own counters and the closing totals. This first
// blocks are chained in the order of the file: writing one writes those before it.
#pragma once

#include "fiscal/sped/blocos.h"
#include "fiscal/sped/spedtipos.h"

#include <QList>
#include <memory>

// Block 9: 9001, one 9900 per record type of the file, 9990 and 9999.
class TBloco_9 : public TVIRuSPED {
public:
    struct TRegistro9900 {
        QString REG_BLC;
        int QTD_REG_BLC = 0;
    };
    TVIRuIndMov IND_MOV = imComDados;  // of 9001
    QList<TRegistro9900> Registro9900;
    int QTD_LIN_9 = 0;
    int QTD_LIN = 0;  // of 9999

    void WriteRegistro9001();
    void WriteRegistro9900();
    void WriteRegistro9990();
    void WriteRegistro9999();

protected:
    void MontaRegistros() override;
    void DesmontaRegistros() override {}
};

class TVIRuSPEDFiscal {
public:
    TVIRuSPEDFiscal();
    ~TVIRuSPEDFiscal();

    QString Path() const { return m_path; }
    void setPath(const QString& path);  // throws EVIRuSPEDFiscalException when empty
    QString Arquivo() const { return m_arquivo; }
    void setArquivo(const QString& arquivo);  // a folder in it becomes the Path
    QDate DT_INI() const { return m_dtIni; }
    void setDT_INI(const QDate& d);
    QDate DT_FIN() const { return m_dtFin; }
    void setDT_FIN(const QDate& d);
    int LinhasBuffer() const { return m_txt.LinhasBuffer(); }
    void setLinhasBuffer(int v) { m_txt.setLinhasBuffer(v); }
    void setOnError(TErrorEvent handler);
    // Text settings of every block; an empty delimiter or mask throws EVIRuSPEDFiscalException.
    QString Delimitador() const { return m_delimitador; }
    void setDelimitador(const QString& v);
    bool ReplaceDelimitador() const { return m_replaceDelimitador; }
    void setReplaceDelimitador(bool v);
    bool TrimString() const { return m_trimString; }
    void setTrimString(bool v);
    QString CurMascara() const { return m_curMascara; }
    void setCurMascara(const QString& v);
    QStringList Conteudo() const { return m_txt.Conteudo(); }

    TBloco_0& Bloco_0() { return *m_bloco0; }
    TBloco_C& Bloco_C() { return *m_blocoC; }
    TBloco_G& Bloco_G() { return *m_blocoG; }
    TBloco_H& Bloco_H() { return *m_blocoH; }
    TBloco_K& Bloco_K() { return *m_blocoK; }
    TBloco_B& Bloco_B() { return *m_blocoB; }
    TBloco_D& Bloco_D() { return *m_blocoD; }
    TBloco_E& Bloco_E() { return *m_blocoE; }
    TBloco_1& Bloco_1() { return *m_bloco1; }
    TBloco_9& Bloco_9() { return *m_bloco9; }

    void IniciaGeracao();
    // Clears the records; a file started and not finished (no block 9 yet) is deleted.
    void CancelaGeracao();
    // The whole file; every record added is gone afterwards, also after a failure, which
    // deletes the file begun instead of leaving part of it.
    void SaveFileTXT();
    void WriteBloco_0();
    void WriteBloco_B();
    void WriteBloco_C(bool FechaBloco);
    void WriteBloco_D();
    void WriteBloco_E();
    void WriteBloco_G();
    void WriteBloco_H();
    void WriteBloco_K();
    void WriteBloco_1();
    void WriteBloco_9();

private:
    QList<TVIRuSPED*> blocks() const;
    QList<SpedBlock*> spedBlocks() const;  // in the order of the file
    // Writes a whole block once, after the blocks before it; a block the period predates is
    // marked written without a line.
    void writeBlock(SpedBlock& block);
    QDate firstPeriod(const SpedBlock& block) const;  // of the blocks that came later
    void registra(const SpedBlock& block);
    void LimpaRegistros();
    void descartaArquivo();  // the lines held and the file begun

    TVIRuTXTClass m_txt;
    QString m_path;
    QString m_arquivo;
    QDate m_dtIni;
    QDate m_dtFin;
    bool m_inicializado = false;
    QString m_delimitador;
    bool m_replaceDelimitador = false;
    bool m_trimString = true;
    QString m_curMascara;
    TErrorEvent m_onError;
    std::unique_ptr<TBloco_0> m_bloco0;
    std::unique_ptr<TBloco_C> m_blocoC;
    std::unique_ptr<TBloco_B> m_blocoB;
    std::unique_ptr<TBloco_D> m_blocoD;
    std::unique_ptr<TBloco_E> m_blocoE;
    std::unique_ptr<TBloco_G> m_blocoG;
    std::unique_ptr<TBloco_H> m_blocoH;
    std::unique_ptr<TBloco_K> m_blocoK;
    std::unique_ptr<TBloco_1> m_bloco1;
    std::unique_ptr<TBloco_9> m_bloco9;
};
