#pragma once
// The framework's print set-up: one printer for the whole run, whose paper,
// orientation and margins the page set-up dialog (File/Print Setup) chooses.
// Every print starts from that choice: a print copies it into the printer it
// hands the system's print dialog. Until the dialog is first used, prints
// start from the system's defaults.

#include <memory>

class QPrinter;
class QWidget;

class CPrintSetup {
public:
    CPrintSetup();
    ~CPrintSetup();
    CPrintSetup(const CPrintSetup&) = delete;
    CPrintSetup& operator=(const CPrintSetup&) = delete;

    // The page set-up dialog over the run's printer; true after OK, which
    // keeps the choice.
    bool DoPageSetup(QWidget* parent);
    // Gives a printer made for one print the device and page chosen.
    void PrepareForPrint(QPrinter& printer) const;
    // The run's printer, made with the system's defaults on first use.
    QPrinter& GetPrinter();

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};

// What every print does with the printer it makes: takes the running
// application's page set-up; the system's defaults without an application.
void ApplyPrintSetup(QPrinter& printer);
