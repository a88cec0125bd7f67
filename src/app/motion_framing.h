#pragma once

// Automatic motion without frames of its own (a show played or exported with
// --motion auto, a slide set to "Automatisch" before its picture was framed)
// moves by the frames the framing library chooses from the picture: what
// matters in it, found once per picture, and the frames around it for the
// slide's place and position.
void chooseMotionByFraming();
