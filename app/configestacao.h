// The workstation settings the main window reads at its first showing from the files in EXEC
// (Endereco.ini, RavoBal.ini, Ravo.ini), with the values a missing or empty key stands for.
#pragma once

#include <QString>

struct ConfigEstacao {
    QString sCnpjIntegracao;  // Endereco.ini [TERMINAL] CNPJINTEGRACAO
    // RavoBal.ini [BAL]: the scale
    QString balModelo, balPorta, balBaudRate, balParity, balHandshaking, balDataBits, balStopBits;
    // Ravo.ini [PosPrinter]: the receipt printer
    QString posModelo, posPorta, posColunas, posEspacoEntreLinhas, posLinhasBuffer, posLinhasPular, posCortarPapel,
        posControlePorta, posTraduzirTags, posIgnorarTags, posPaginaDeCodigo, posBaudRate, posDataBits, posParity,
        posStopBits, posHandshaking, posHandFlow, posSoftFlow;
    QString gaveta;                   // [GAVETA] GAVETA
    QString pesquisaClienteIndex;     // [PesquisaCliente] INDEX
    QString catraca, catracaEndereco; // [CATRACA] CATRACA, ENDERECO
    QString focoTransferenciaItens;   // [FOCOCURSOR] TransferenciaItens: "SERIAL" or "QTD"
    QString whatsappDav, whatsappMensagem, whatsappEntrega, whatsappMontagem;  // [WHATSAPP]
    QString gerenciadorImpressao;     // [RESTAURANTE] GERENCIADORIMPRESSAO

    // Reads the three files in `pastaExec`; a missing file reads as all keys missing.
    static ConfigEstacao ler(const QString& pastaExec);
};

// The receipt printer's stored list positions turned into what they stand for.
QString baudRateDaLista(const QString& valor);  // "6" -> "9600"; empty -> "115200"
QString dataBitsDaLista(const QString& valor);  // "3" and empty -> "8"
