import QtQuick
import QtQuick.Layouts
import Undercut

// The tutorial: a step of hints for each screen of the first weekend, over the screens. The switch that turns a
// screen's hints off sits in the top bar, where it covers nothing. Page ids are stable, since saved careers keep them.
Item {
    id: root

    anchors.fill: parent
    z: Layer.Tutorial

    Script {
        type: "TutorialOverlay"
        fields: ({
            canvas: root, baseSortingOrder: Layer.Tutorial, raisedSortingOrder: Layer.TutorialOverPopups,
            screenSteps: [hubStep, carsStep, offersStep, fittingStep, weekStep, previewStep, qualifyingStep, raceStep, resultStep],
            indexedSteps: [carDetailStep]
        })
    }

    // Where used pointers fly to: the top bar, where the hint switch sits.
    Item { id: anchor; width: 1; height: 1; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.barHeight / 2 } }

    // The first hub week.
    TutorialStep {
        id: hubStep
        screenName: "TeamOverviewScreen"
        intro: welcome
        pages: [hubMessage, garagePointer]
        TutorialWelcome { id: welcome; pageId: 100 }
        TutorialCard {
            id: hubMessage
            pageId: 101
            titleKey: "Tutorial.Hub.Title"
            textKey: "Tutorial.Hub.Text"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.margin }
        }
        TutorialHint { id: garagePointer; pageId: 102; control: "Tab:TeamDriversScreen"; textKey: "Tutorial.Hub.Garage" }
    }
    TutorialStep {
        id: carsStep
        screenName: "TeamDriversScreen"
        pages: [carsMessage, offersPointer]
        // On the right: the hint of the tab below reaches into the left half.
        TutorialCard {
            id: carsMessage
            pageId: 103
            titleKey: "Tutorial.Cars.Title"
            textKey: "Tutorial.Cars.Text"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.margin }
        }
        TutorialHint { id: offersPointer; pageId: 104; control: "Tab:PartOffersScreen"; textKey: "Tutorial.Cars.Offers" }
    }
    TutorialStep {
        id: offersStep
        screenName: "PartOffersScreen"
        pages: [offersMessage, buyPointer]
        TutorialCard {
            id: offersMessage
            pageId: 110
            titleKey: "Tutorial.Offers.Title"
            textKey: "Tutorial.Offers.Text"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.margin }
        }
        TutorialHint { id: buyPointer; pageId: 111; control: "buyButton"; textKey: "Tutorial.Offers.Buy" }
    }
    TutorialStep {
        id: fittingStep
        screenName: "PartFittingScreen"
        pages: [fittingMessage]
        TutorialCard {
            id: fittingMessage
            pageId: 120
            titleKey: "Tutorial.Fitting.Title"
            textKey: "Tutorial.Fitting.Text"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180 }
        }
    }
    // Back at the hub, once the garage has been seen: on to the race.
    TutorialStep {
        id: weekStep
        screenName: "TeamOverviewScreen"
        requiredPageId: 102
        pages: [weekMessage, continuePointer]
        TutorialCard {
            id: weekMessage
            pageId: 130
            titleKey: "Tutorial.Week.Title"
            textKey: "Tutorial.Week.Text"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.margin }
        }
        TutorialHint { id: continuePointer; pageId: 131; control: "continueButton"; textKey: "Tutorial.Week.Continue" }
    }

    // The first weekend.
    TutorialStep {
        id: previewStep
        screenName: "RaceWeekendPreviewScreen"
        pages: [previewMessage, targetPointer]
        // The targets, the money they bring and the buttons beside it stay in view while the player chooses; the
        // pointer's hint lies over the event's map, clear of its name, of the heading above the targets and of the top
        // bar.
        TutorialCard {
            id: previewMessage
            pageId: 140
            titleKey: "Tutorial.Preview.Title"
            textKey: "Tutorial.Preview.Text"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.margin }
        }
        TutorialHint {
            id: targetPointer
            pageId: 141
            control: "firstTarget"
            choices: ["secondTarget", "thirdTarget"]  // The hint asks for any target within reach.
            textKey: "Tutorial.Preview.Target"
            bubbleSide: "lowerLeft"
        }
    }
    TutorialStep {
        id: qualifyingStep
        scriptType: "RaceTutorialStepView"
        moreFields: ({ sessionType: SessionType.Timed, eventIndex: 0 })
        screenName: "RaceScreen"
        intro: qualifyingIntro
        pages: [qualifyingMessage]
        TutorialCard {
            id: qualifyingIntro
            pageId: 150
            pageNumber: 0
            titleKey: "Tutorial.Qualifying.Title"
            textKey: "Tutorial.Qualifying.Text"
            buttonKey: "Tutorial.Resume"
            anchors.centerIn: parent
        }
        TutorialCard {
            id: qualifyingMessage
            pageId: 151
            titleKey: "Tutorial.Qualifying.OrdersTitle"
            textKey: "Tutorial.Qualifying.Orders"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.barHeight + Theme.margin }
        }
    }
    TutorialStep {
        id: raceStep
        scriptType: "RaceTutorialStepView"
        moreFields: ({ sessionType: SessionType.Race, eventIndex: 0 })
        screenName: "RaceScreen"
        intro: raceIntro
        pages: [raceMessage]
        TutorialCard {
            id: raceIntro
            pageId: 160
            pageNumber: 0
            titleKey: "Tutorial.Race.Title"
            textKey: "Tutorial.Race.Text"
            buttonKey: "Tutorial.Resume"
            anchors.centerIn: parent
        }
        TutorialCard {
            id: raceMessage
            pageId: 161
            titleKey: "Tutorial.Race.StopsTitle"
            textKey: "Tutorial.Race.Stops"
            // It comes up as the start lights run, so it stands below them.
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 290 }
        }
    }
    TutorialStep {
        id: resultStep
        screenName: "SessionStandingsScreen"
        requiredPageId: 160
        pages: [resultMessage]
        // Over the event's card on the left, so that the points that it speaks of stay in sight.
        TutorialCard {
            id: resultMessage
            pageId: 170
            titleKey: "Tutorial.Result.Title"
            textKey: "Tutorial.Result.Text"
            buttonKey: "Tutorial.Finish"
            scriptType: "TutorialEndPrompt"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.barHeight + Theme.margin }
        }
    }

    // Shown by code, above the popup that it explains.
    TutorialStep {
        id: carDetailStep
        screenName: "CarDetailPopup"
        pages: [carDetailMessage]
        TutorialCard {
            id: carDetailMessage
            pageId: 200
            titleKey: "Tutorial.CarDetail.Title"
            textKey: "Tutorial.CarDetail.Text"
            // Wide and low, over the popup's empty foot: clear of the advantages that it explains and, on the right,
            // of the popup's close button.
            width: 740
            anchors {
                horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -110
                bottom: parent.bottom; bottomMargin: Theme.gap
            }
        }
    }
}
