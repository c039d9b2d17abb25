#ifndef FRMTEXTOLIVREKX71_H
#define FRMTEXTOLIVREKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

#include "ui_dlgTextoLivreKx71.h"

// Editor of a free-text message for a Kx71 keypad terminal: at most 23 lines of 40
// characters (longer lines break as they are typed) and a character limit of the caller.
// Lines count UTF-16 units, one byte each on the terminal's Latin-1 wire.
class frmTextoLivreKx71 : public QDialog, private Ui::dlgTextoLivreKx71
{
    Q_OBJECT

public:
    static constexpr int MAX_LINHAS = 23;
    static constexpr int MAX_COLUNAS = 40;

    frmTextoLivreKx71(QWidget* parent, int32_t limite);
    ~frmTextoLivreKx71() override;

    // The text kept by Ok as the terminal takes it: line breaks as U+0001.
    QString getTexto();

public slots:
    int exec() override;
    void accept() override;
    void on_tedtTextoLivre_textChanged();

private:
    void atualizarContador();
    void avisarLinhas(int linhas);

    QString texto;
    int32_t caracteres = 0;
    int32_t limite;
    QString textoAnterior;
};

#endif
